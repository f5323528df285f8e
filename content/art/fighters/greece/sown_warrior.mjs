import {
    BONE,
    GOLD,
    INK,
    arm,
    at,
    dot,
    glow,
    jawbone,
    leg,
    line,
    oval,
    part,
    repeat,
    roundShield,
    shape,
    skull,
    snake,
    spear,
    tube,
    weave,
} from '../kit/index.mjs';
import { BRONZE, WINE, rim } from './shared.mjs';

const kilt = (colour, half = 34) =>
    repeat(6, (_, t) => {
        const x = half * (1 - 2 * t);
        return tube(`${x * 0.8},182,14 ${x * 1.2},132,16`, colour, dot(x * 1.18, 134, 3.5, GOLD));
    });
const bones = { colour: BONE, lower: BRONZE, shoe: BONE, foot: 'bare' };

export const sown_warrior = {
    id: 203,
    names: ['龙牙兵', 'Sown Warrior'],
    rim,
    motion: 'lancer',
    light: '#B8F060',
    parts: [
        part(
            'cloak<trunk',
            [-10, 288],
            shape('4,296 -38,290 -70,230 -118,150~ -60,120~ -14,150', WINE, line('-40,260 -66,200 -90,150')),
        ),
        leg('offLeg', '12,176,16 50,104,19 48,22,13', bones),
        leg('leg', '-12,176,17 -28,98,20 -62,22,13', bones),
        part(
            'trunk',
            [0, 184],
            tube('-4,180,12 -8,240,12', BONE, line('-14,196 6,196|-14,208 6,208|-14,220 6,220')),
            kilt('#7A3428', 30),
            tube('-28,184,13 28,184,13', BRONZE, weave('meander', INK, 0.6, 0.8)),
            shape(
                '-30,226 -42,272 -18,296 22,296 44,268 34,228 18,240! 2,222',
                BONE,
                line(
                    '-30,272 -4,262 14,270|-30,256 -4,246 14,256|-26,240 -6,232 10,242|22,270 32,264 42,268|22,256 30,250 40,254',
                    INK,
                    6,
                    0.9,
                ),
                glow(6, 252, 34, '#B8F060', 0.6),
            ),
        ),
        part(
            'hair<head',
            [0, 372],
            at(
                [6, 298],
                shape(
                    '34,84! 40,124^ -10,138^ -62,110^ -80,50^ -66,-6! -46,44 -30,74 0,88',
                    ['#E8503C', '#7A1828'],
                    line('20,94 24,124|0,96 -6,130|-20,88 -38,120|-36,72 -62,92|-46,50 -72,54', INK, 2, 0.4),
                ),
            ),
        ),
        part(
            'head<trunk',
            [6, 298],
            at(
                [6, 298],
                jawbone(),
                skull('#B8F060'),
                tube('28,82,8 0,88,8 -28,72,8', GOLD),
                shape(
                    '-34,6! -28,34 -26,64 4,82 32,70 41,48! 29,48! 28,26! 23,48! 4,50 0,36 12,28! 18,-6! -6,10 -14,20',
                    BRONZE,
                    line('-24,56 4,60 38,56', INK, 2),
                    weave('stone', '#3E8A78', 0.7),
                ),
            ),
        ),
        arm('far', '28,274,13 54,232,11 76,226,10', {
            colour: BONE,
            holdsOver: true,
            holds: at(
                [6, 0],
                roundShield(
                    72,
                    '#1B1420',
                    BRONZE,
                    snake('-24,-44,2 14,-40,9 20,-16,12 -20,0,13 -20,30,12 4,36,11', '#D8783C', INK),
                ),
            ),
        }),
        arm('near', '-26,274,15 -62,232,12 -36,192,11', {
            colour: BONE,
            holds: at([0, 0, -8], spear(110, 190, BRONZE)),
            upperMarks: oval(-27, 276, 20, 17, BRONZE, line('-44,270 -26,266 -8,272')),
        }),
    ],
};
