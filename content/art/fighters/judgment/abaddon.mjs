import {
    BONE,
    GOLD,
    arm,
    at,
    band,
    batWing,
    chest,
    disc,
    dot,
    face,
    facet,
    fangs,
    flame,
    flat,
    glow,
    leg,
    line,
    part,
    shape,
    skull,
    sword,
    tube,
    vein,
    weave,
} from '../kit/index.mjs';
import { BLOOD, EMBER, crown, rim, stingTail } from './shared.mjs';

const abyss = '#3C3048';
const demonLeg = { colour: abyss, lower: '#54445C', foot: 'paw', cuff: GOLD, cover: weave('scales', EMBER, 0.3) };
const abyssWing = (membrane) =>
    batWing(
        '#2A2030',
        membrane,
        vein('-20,120 -60,150 -110,180|-30,104 -80,110 -130,112|-20,80 -60,60 -100,50', EMBER, 1.6),
    );

export const abaddon = {
    id: 309,
    names: ['亚巴顿', 'Abaddon'],
    rim,
    motion: 'warrior',
    scale: 1.16,
    light: EMBER,
    parts: [
        part('offWing<trunk', [30, 270], at([36, 250, -8, -0.92, 0.86], abyssWing(['#8A2428', '#34121E']))),
        part('wing<trunk', [-30, 266], at([-34, 244, 14, 1.06, 1], abyssWing(['#C0402C', '#4A1424']))),
        part(
            'tail',
            [-30, 160],
            stingTail(
                [
                    [-48, 150],
                    [-76, 126],
                    [-108, 110],
                    [-140, 108],
                    [-168, 122],
                    [-186, 146],
                    [-186, 172],
                ],
                20,
                abyss,
                EMBER,
            ),
        ),
        arm('far', '46,274,36 84,236,28 126,250,21', {
            colour: abyss,
            lower: '#54445C',
            cuff: GOLD,
            hand: 'claw',
            holdsOver: true,
            holds: at(
                [30, 58],
                glow(0, 0, 76, EMBER, 0.7),
                at([0, -6, 0, 0.6], flame(EMBER)),
                tube('0,6,6 0,-40,6', GOLD),
                facet('0,-24 17,-24 17,-30 9,-30 9,-35 17,-35 17,-41 0,-41', GOLD),
                disc(0, 16, 15, GOLD, dot(0, 16, 8)),
            ),
        }),
        leg('offLeg', '18,168,52 70,124,34 42,74,23 62,24,21', demonLeg),
        leg('leg', '-20,166,56 0,106,36 -54,70,24 -54,24,22', demonLeg),
        part(
            'skirt<trunk',
            [0, 184],
            shape('-14,180 36,180 40,110 30,56~ -6,70 -14,120', BLOOD, line('10,160 14,80', GOLD, 2)),
            shape(
                '-44,188! -4,184! -12,140! -36,118! -62,146!',
                '#54445C',
                band('-10,142! -36,122! -62,149!', GOLD, 3),
            ),
            shape('26,186! 44,188! 64,148! 46,130! 32,146!', '#54445C'),
        ),
        part(
            'trunk',
            [0, 178],
            at(
                [0, -4, 0, 1.36, 1.03],
                chest(
                    '#54445C',
                    band('-36,250 -6,232 18,244! 34,234 48,250|-30,214 16,204! 36,216', GOLD, 2.6),
                    vein('18,262 4,286|18,262 36,284|18,262 16,212|18,262 -12,262', EMBER, 2),
                ),
            ),
            disc(24, 266, 15, ['#FFE070', EMBER], dot(24, 266, 10)),
            glow(24, 266, 50, EMBER, 0.5),
            tube('-42,184,16 0,178,16 42,184,16', '#2A2030'),
            at([12, 160, 0, 0.46], skull(EMBER, GOLD).slice(1)),
        ),
        part(
            'head<trunk',
            [14, 298],
            at(
                [16, 296, -5],
                at([4, 70, 10, 0.75], flame(EMBER, '#FFE070')),
                tube('26,58,16 56,66,13 70,94,8 58,124,0', '#2A2030'),
                face('#B8A8A8', '#FFB030', {
                    mouth: [flat('6,22 22,19 37,21 33,4 14,4', '#FF8A30'), fangs('8,21 37,20', 5, -11)],
                }),
                shape('-28,-2! -30,52 -14,66 0,52! -2,26 10,-10! -10,8', '#54445C'),
                at([6, 55, 2, 1.08], crown()),
                tube('-16,52,20 -52,58,17 -70,90,11 -56,130,0', '#2A2030', band('-36,42 -34,72', GOLD, 4)),
            ),
        ),
        arm('near', '-44,272,42 -84,220,31 -50,178,24', {
            colour: abyss,
            lower: '#54445C',
            cuff: GOLD,
            holds: at(
                [0, 0, -20],
                [90, 140, 190].map((x) => at([x, 6, 36, 0.5], flame(EMBER))),
                sword(262, { width: 15, blade: '#4A3C50' }, vein('34,0 80,4 120,-4 170,3 230,0', EMBER, 3.4)),
            ),
            upperMarks: [
                tube('-62,290,16 -88,312,9 -92,340,0', BONE),
                tube('-42,298,13 -50,322,7 -44,342,0', BONE),
                shape(
                    '-82,270 -56,304 -18,296 -14,266! -46,250 -84,246!',
                    '#54445C',
                    band('-84,251 -46,255 -12,270', GOLD, 4),
                ),
            ],
        }),
    ],
};
