import { icon } from './icons.mjs';
import { darken, palette, ramp } from './palette.mjs';
import { circle, group, linear, path, place, polygon, radial, rect, stroked } from './svg.mjs';

/** The paint of polished metal: a tone with a second highlight low down. */
export function metal(tone = 'gold') {
    const [light, middle, dark] = ramp(tone);
    return linear([[0, light], [0.45, middle], [0.8, dark], [1, middle]]);
}

/** A small lozenge, for corners and the ends of rules. */
export const lozenge = ({ x, y, radius = 7, tone = 'gold' }) =>
    place({ x, y }, polygon([[0, -radius], [radius, 0], [0, radius], [-radius, 0]],
        { fill: linear(tone), stroke: palette.ink, strokeWidth: 1.5 }));

/** Any outline (path data) as a dark plate with an inked metal edge. */
export const plate = (outline, { fill = linear([palette.panelLight, palette.panel]), rim = 'gold', line = 3 } = {}) =>
    path(outline, { fill, stroke: palette.ink, strokeWidth: line + 3, strokeLinejoin: 'round' }) +
    path(outline, stroked(metal(rim), line));

/** Path data of a box with its corners cut off by `cut`. */
export const chamfer = (x, y, width, height, cut) =>
    `M${x + cut} ${y}H${x + width - cut}l${cut} ${cut}V${y + height - cut}l${-cut} ${cut}` +
    `H${x + cut}l${-cut} ${-cut}V${y + cut}Z`;

/** Path data of a box with a rounded top, like a window. */
export const arch = (x, y, width, height, rise = width / 4) =>
    `M${x} ${y + height}V${y + rise}Q${x} ${y} ${x + width / 2} ${y}T${x + width} ${y + rise}V${y + height}Z`;

/** A gold frame that fills the box, with an inner hairline and corner studs; slices with a border of 32. */
export function frame({ x = 0, y = 0, width, height, fill = 'none', rim = 'gold', line = 3 }) {
    const inset = by => [x + by, y + by, width - 2 * by, height - 2 * by];
    const corners = [x + 17, x + width - 17].flatMap(cx => [y + 17, y + height - 17].map(cy => ({ x: cx, y: cy })));
    return plate(chamfer(...inset(line + 1), 14), { fill, rim, line }) +
        rect(...inset(17), stroked(ramp(rim)[1], 1, 0.45)) +
        corners.map(corner => lozenge({ ...corner, radius: 5, tone: rim })).join('');
}

/** A ribbon with swallow-tail ends that fills the box. */
export function ribbon({ x = 0, y = 0, width, height, tone = 'wood', rim = 'gold' }) {
    const [, middle, dark] = ramp(tone);
    const [notch, half] = [height * 0.28, height / 2 - 3];
    const outline = `M${x + 4} ${y + 3}h${width - 8}l${-notch} ${half}l${notch} ${half}h${8 - width}l${notch} ${-half}Z`;
    return plate(outline, { fill: linear([[0.3, middle], [1.6, dark]]), rim, line: 2.5 });
}

/** A jewel-toned disc in a metal ring, centred on (x, y), holding an icon in the tone `figure`. */
export function medallion(options) {
    const { size, x = size / 2, y = size / 2, icon: name, tone = 'panel', rim = 'gold', figure = 'ivory' } = options;
    const [, middle, dark] = ramp(tone);
    const line = Math.max(2.5, size / 22);
    const radius = size / 2 - line;
    return group({},
        circle(x, y, size / 2 - 0.5, { fill: palette.ink }),
        circle(x, y, radius, { fill: radial([middle, darken(dark, 0.2)], { cy: 0.38, r: 0.62 }) }),
        circle(x, y, radius - line, stroked(palette.ink, line, 0.4)),
        circle(x, y, radius, stroked(metal(rim), line)),
        name && icon(name, { x, y, size: size * 0.62, tone: figure, flip: options.flip, rotate: options.rotate }));
}
