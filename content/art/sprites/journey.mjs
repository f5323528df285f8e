// The souls at the crossing, and the scales of the reset window.
import { circle, clip, landscape, figures, glow, group, haze, icon, linear, path, radial, ramp, stroked, svg } from '#art';

const FLAME = 'M150 14C176 70 150 92 186 122C196 104 200 92 198 74C246 128 268 180 262 232C256 300 208 340 150 340' +
    'C88 340 40 296 38 232C36 190 56 160 78 128C82 150 90 160 100 166C92 110 124 70 150 14Z';

function soul(tone, name) {
    const [light, middle, dark] = ramp(tone);
    return svg(300, 380, [
        haze({ x: 150, y: 226, radius: 150, color: middle }),
        group({ filter: glow(middle, 8) }, path(FLAME, { fill: linear([[0, light, 0.25], [0.45, middle, 0.85], [1, light, 1]]) })),
        circle(150, 236, 88, { fill: radial([[0.55, dark, 0.95], [1, dark, 0]]) }),
        path(FLAME, stroked(light, 2, 0.7)),
        icon(name, { x: 150, y: 234, size: 128, tone: ['#FFFFFF', light, middle], ink: dark }),
    ]);
}

export default {
    // The North, as it shows through the gate.
    soul_gate_view: svg(400, 400, clip(circle(200, 200, 198), landscape({ width: 400, height: 400, realm: 'north', horizon: 290 }))),
    soul_restful: soul('sea', 'cowled'),
    soul_unbowed: soul('fire', 'viking-head'),
    soul_hungry: soul('god', 'crowned-skull'),
    ...figures({ size: 360 }, { reset_scales: { icon: 'scales', tone: 'gold', halo: '#D2A04A' } }),
};
