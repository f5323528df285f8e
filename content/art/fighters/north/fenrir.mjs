import {
    GOLD,
    INK,
    IRON,
    STEEL,
    WOOD,
    at,
    beastLegs,
    canineHead,
    chain,
    glow,
    line,
    part,
    shape,
    sword,
    tube,
    vein,
    weave,
} from '../kit/index.mjs';
import { FROST, rim } from './shared.mjs';

const fenrirCoat = '#3A3C58';
const FETTER = '#F0C060';
const [fenrirFar, fenrirNear] = beastLegs(
    { front: 56, back: -150, height: 214, width: 48 },
    { colour: fenrirCoat, foot: 'paw', cuff: GOLD, cover: weave('fur', '#9CA4D8', 0.4, 1.2) },
);

export const fenrir = {
    id: 109,
    names: ['芬里尔', 'Fenrir'],
    rim,
    motion: 'beast',
    scale: 1.04,
    light: FROST,
    parts: [
        part(
            'tail<trunk',
            [-186, 250],
            shape(
                '-170,262 -206,306~ -214,370~ -190,432! -254,400~ -284,330~ -256,258~ -196,222',
                ['#8C94C0', '#24243C'],
                weave('fur', '#C8D0F8', 0.4, 1.2),
            ),
        ),
        fenrirFar,
        part(
            'trunk',
            [-50, 220],
            at([-166, 384, -62], sword(150)),
            at([-92, 420, -76], sword(150, { hilt: IRON })),
            tube('-40,310,7 -56,420,6', WOOD),
            shape('-55,414! -96,440 -128,432! -100,414 -112,396! -51,384!', '#B0402F'),
            shape(
                '-204,232 -166,280~ -80,300~ 10,366 110,330 134,220~ 70,136~ -30,158~ -100,188 -180,176',
                fenrirCoat,
                weave('fur', '#9CA4D8', 0.4, 1.2),
                vein(
                    '-88,270 -88,216|-88,258 -70,246! -88,232|-52,278 -52,218|-52,262 -34,280|-52,244 -32,262',
                    FROST,
                    3.4,
                ),
            ),
            chain([-10, 344], [-14, 160], 15, 0, FETTER, 10),
        ),
        fenrirNear,
        part(
            'ruff<trunk',
            [80, 280],
            shape(
                '0,330~ 40,392~ 120,384 170,300 166,220~ 116,146~ 54,196~ 14,262~',
                ['#A4ACD0', '#34345A'],
                weave('fur', INK, 0.4, 1.3),
            ),
            tube('52,366,22 62,290,24 104,228,24 160,216,20', IRON, weave('meander', FETTER, 0.8)),
            [
                [54, 340, 100],
                [62, 290, 120],
                [90, 242, 150],
            ].map(([x, y, turn]) => at([x, y, turn], shape('-8,4! 0,34! 8,4!', STEEL))),
        ),
        part(
            'scarf<trunk',
            [118, 220],
            chain([118, 214], [104, 92], 11, 0, FETTER, 10),
            glow(106, 96, 40, FETTER, 0.6),
        ),
        canineHead([124, 326, -8, 1.36], {
            coat: '#4A4E70',
            eyes: '#FFB030',
            maw: '#7A1C24',
            ears: 1.12,
            inside: [weave('fur', '#9CA4D8', 0.3), vein('34,12 12,18 -10,32|28,2 6,4 -16,14', FROST, 2.4)],
            over: [line('58,44 48,30|44,14 38,0', '#D0583E', 3), glow(84, -24, 44, FROST, 0.45)],
        }),
    ],
};
