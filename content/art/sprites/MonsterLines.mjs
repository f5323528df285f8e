// The ornament beside a monster's name, set with a stone in the colour of its light. It points away to the left.
import { haze, inked, lozenge, metal, path, stroked, svg } from '#art';
import { cast } from '../fighters/cast.mjs';

const ornament = (light) =>
    svg(260, 48, [
        path('M4 24L206 20.5V27.5Z', inked('gold', 1)),
        path('M214 24Q190 4 166 12Q156 18 166 20M214 24Q190 44 166 36Q156 30 166 28', stroked(metal(), 2.5)),
        lozenge({ x: 128, y: 24, radius: 6 }),
        haze({ x: 232, y: 24, radius: 24, color: light }),
        lozenge({ x: 232, y: 24, radius: 18 }),
        lozenge({ x: 232, y: 24, radius: 10, tone: light }),
    ]);

export default Object.fromEntries(cast.map(({ name, light }) => [`monster_${name}_line`, ornament(light)]));
