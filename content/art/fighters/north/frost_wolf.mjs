import { beastLegs, canineHead, flat, part, shape, weave } from '../kit/index.mjs';
import { FROST, rim, shard } from './shared.mjs';

const wolfCoat = '#B4CADC';
const [wolfFar, wolfNear] = beastLegs(
    { front: 52, back: -100, height: 150, width: 27 },
    { colour: '#93AEC8', foot: 'paw', cover: weave('fur') },
);

export const frost_wolf = {
    id: 101,
    names: ['霜狼', 'Frost Wolf'],
    rim,
    motion: 'beast',
    light: FROST,
    parts: [
        part(
            'tail<trunk',
            [-128, 172],
            shape(
                '-120,186 -170,196~ -222,176~ -256,122!  -214,132~ -170,144~ -126,156',
                ['#F0F8FF', '#7C9CC0'],
                weave('fur'),
            ),
        ),
        wolfFar,
        part(
            'trunk',
            [-30, 150],
            shard(-62, 184, 38, 0.6),
            shard(-28, 192, 30, 0.9),
            shard(8, 206, 24, 1.15),
            shard(42, 216, 12, 0.8),
            shape(
                '-138,164 -104,192^ -40,196~ 30,222 96,200 108,140~ 60,98~ -10,112^ -70,132 -120,126',
                wolfCoat,
                weave('fur'),
                flat('-150,200 40,240 60,190~ -30,166~ -140,160', '#4C6C9C', 0.55),
            ),
        ),
        wolfNear,
        part(
            'ruff<trunk',
            [70, 180],
            shape('20,214~ 70,236 120,214 132,160~ 98,104~ 52,132~ 24,172~', ['#FFFFFF', '#9DB8D4'], weave('fur')),
        ),
        canineHead([108, 196, -10, 0.88], {
            coat: wolfCoat,
            eyes: FROST,
            inside: flat('-40,50 60,50 120,24 70,18 30,30 -40,0', '#4C6C9C', 0.6),
        }),
    ],
};
