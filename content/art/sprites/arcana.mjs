// The tarot windows' frames and prizes.
import { chamfer, circle, figures, frame, linear, metal, palette, path, plate, rect, stroked, svg } from '#art';

export default {
    arcana_frame: svg(220, 320, [
        rect(7, 7, 206, 306, stroked(palette.ink, 12)),
        frame({ x: 2, y: 2, width: 216, height: 316, line: 4 }),
        plate(chamfer(50, 271, 120, 42, 10)),
    ], { density: 1.4 }),
    // Dims a tarot that is not held, down to its numeral.
    arcana_veil: svg(220, 320, path('M10 10H210V310H172V270H48V310H10Z', { fill: '#120E16', opacity: 0.66 })),
    arcana_seal: svg(80, 80, [
        circle(40, 40, 37, { fill: metal(), stroke: palette.ink, strokeWidth: 3 }),
        circle(40, 40, 31, { fill: linear(['#FFF6DC', '#E4CC98']), stroke: '#8A5A22', strokeWidth: 1.5 }),
    ]),
    ...figures({ size: 400 }, {
        arcana_crystal: { icon: 'crystal-growth', tone: 'god', halo: '#C8A0FF' },
        arcana_hourglass: { icon: 'sands-of-time', tone: 'gold', halo: '#FFD27A' },
    }),
};
