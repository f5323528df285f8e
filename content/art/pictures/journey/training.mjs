// The training room: a yard at dusk, with the hero among the targets.
import { haze } from '#art';
import { actor, landmark, vista } from './scenery.mjs';

export default {
    training_yard: vista({
        realm: 'dusk', seed: 'yard', horizon: 700, light: [0.19, 0.27],
        middle: landmark('medieval-pavilion', 560, 730, 200, '#40284A') + landmark('palisade', 2330, 740, 190, '#40284A'),
        near: [
            landmark('target-dummy', 180, 930, 280, '#1B1420'),
            landmark('archery-target', 2360, 950, 260, '#1B1420'),
            haze({ x: 520, y: 740, radius: 320, color: '#FFD27A', opacity: 0.4 }),
            actor('duskwalker', 450, 915, 0.85),
        ].join(''),
    }),
};
