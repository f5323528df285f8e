import {
    BONE,
    IRON,
    STEEL,
    at,
    beastLegs,
    canineHead,
    flame,
    flat,
    glow,
    line,
    part,
    shape,
    tube,
    vein,
    weave,
} from '../kit/index.mjs';
import { EMBER, rim } from './shared.mjs';

const coal = '#3A2A2E';
const [houndFar, houndNear] = beastLegs(
    { front: 50, back: -96, height: 168, width: 23 },
    { colour: coal, foot: 'paw', cover: weave('stone', EMBER, 0.9, 0.8) },
);

export const ember_hound = {
    id: 305,
    names: ['余烬猎犬', 'Ember Hound'],
    rim,
    motion: 'beast',
    light: EMBER,
    parts: [
        part(
            'tail<trunk',
            [-122, 190],
            at([-186, 254, 16, 0.8], flame(EMBER, '#FFE070')),
            tube('-118,188,16 -162,194,10 -184,224,7 -186,258,5', coal),
        ),
        houndFar,
        part(
            'mane<trunk',
            [20, 210],
            [
                [-76, 194, 0.55],
                [-40, 196, 0.8],
                [0, 206, 1.1],
                [44, 220, 1.35],
                [84, 240, 1],
            ].map(([x, y, size]) => at([x, y, 22, size], flame(EMBER, '#FFE070'))),
        ),
        part(
            'trunk',
            [-30, 170],
            shape(
                '-130,180 -100,208 -40,200 30,226 84,254 116,210 96,146 50,112 -6,128 -56,168 -112,150',
                coal,
                flat('-30,180 30,196 44,140 4,134', '#FFB040'),
                glow(10, 164, 66, EMBER, 0.9),
                line(
                    '-22,196 -26,168 -16,140|-4,202 -8,164 2,128|14,206 10,164 20,122|32,206 28,160 38,118',
                    '#2A1C20',
                    11,
                ),
                vein('-100,200 -80,190! -66,196! -48,184', EMBER, 2),
            ),
            tube('66,244,16 84,204,18 112,182,16', IRON),
            [
                [68, 236, 70],
                [80, 208, 110],
                [100, 188, 150],
            ].map((place) => at(place, shape('-6,4! 0,24! 6,4!', STEEL))),
        ),
        houndNear,
        canineHead([116, 238, -12, 0.8], {
            coat: '#463034',
            eyes: '#FFD040',
            maw: '#FF9A30',
            ruff: '',
            ears: 1.3,
            inside: vein('-20,20 0,8! -6,-8! 10,-22|70,24 90,16', EMBER, 2.4),
            over: [glow(80, -26, 56, EMBER, 0.6), tube('8,36,14 -24,46,11 -56,38,0', BONE)],
        }),
    ],
};
