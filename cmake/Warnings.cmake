add_library(peakhaven_warnings INTERFACE)
target_compile_options(peakhaven_warnings INTERFACE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor
    -Wold-style-cast -Wcast-align -Woverloaded-virtual -Wimplicit-fallthrough
    -Wno-missing-field-initializers)  # designated initializers leave the rest at their defaults, on purpose
if(PEAKHAVEN_WERROR)
    # GCC's null-dereference analysis sees paths that cannot happen once it optimises harder than the sanitized
    # build does, so it speaks only where its warnings are errors and have been read.
    target_compile_options(peakhaven_warnings INTERFACE -Werror -Wnull-dereference)
endif()
if(PEAKHAVEN_SANITIZE)
    target_compile_options(peakhaven_warnings INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
        -fno-sanitize-recover=undefined)
    target_link_options(peakhaven_warnings INTERFACE -fsanitize=address,undefined)
    # The sanitizers' instrumentation makes GCC 12 see uninitialised values inside the standard library's own
    # headers (<regex>, <optional>) that are not there.
    target_compile_options(peakhaven_warnings INTERFACE -Wno-maybe-uninitialized)
endif()
