"""Paint that the drawing scripts share: fractal noise in one colour, the grain, mottle, grime and cloud laid over
a drawing's ground."""


def tinted_noise(name, frequency, octaves, seed, colour, alpha, indent=""):
    """An SVG filter that fills its box with fractal noise in `colour` (red, green, blue, from 0 to 1), its opacity
    the noise times alpha[0] plus alpha[1]."""
    red, green, blue = colour
    scale, offset = alpha
    return (f'{indent}<filter id="{name}" x="0" y="0" width="100%" height="100%">\n'
            f'{indent}  <feTurbulence type="fractalNoise" baseFrequency="{frequency}" numOctaves="{octaves}"'
            f' seed="{seed}"/>\n'
            f'{indent}  <feColorMatrix values="0 0 0 0 {red}  0 0 0 0 {green}  0 0 0 0 {blue}  0 0 0 {scale} {offset}"/>\n'
            f'{indent}</filter>\n')
