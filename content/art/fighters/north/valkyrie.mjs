import {
    GOLD,
    INK,
    STEEL,
    arm,
    at,
    band,
    bodice,
    face,
    featherWing,
    flat,
    gem,
    glow,
    leg,
    line,
    part,
    roundShield,
    shape,
    spear,
    tube,
    vein,
    weave,
} from '../kit/index.mjs';
import { rim } from './shared.mjs';

const blackSteel = '#4C4C68';
const greaves = { colour: '#2A2438', lower: blackSteel, cuff: GOLD };

export const valkyrie = {
    id: 107,
    names: ['堕落女武神', 'Fallen Valkyrie'],
    rim,
    motion: 'lancer',
    scale: 1.08,
    light: '#D080FF',
    parts: [
        part('offWing<trunk', [6, 272], at([6, 256, -30, 0.86], featherWing('#3A3050', '#181228'))),
        part('wing<trunk', [-20, 264], at([-20, 250, 22, 1.02], featherWing('#C8C4D8', '#2A1C40'))),
        part(
            'hair<head',
            [-10, 340],
            tube('-10,344,22 -38,314,20 -50,270,16 -76,232,11 -84,200,1', '#E8D8A0', weave('quilt', INK, 0.5, 0.7)),
        ),
        leg('offLeg', '12,182,36 46,108,23 44,22,16', greaves),
        leg('leg', '-12,182,38 -28,102,24 -62,22,16', greaves),
        part(
            'skirt<trunk',
            [0, 200],
            shape(
                '-24,204 22,204 36,150 30,76~ -20,96~ -86,70 -50,150',
                '#5A2A64',
                line('-20,170 -40,120 -60,86|10,170 10,100'),
            ),
            shape(
                '-22,208! 20,208! 42,160! 12,144! -14,156! -44,158!',
                blackSteel,
                weave('scales', STEEL, 0.6, 0.7),
                band('44,162! 12,147! -14,159! -46,160!', GOLD, 3),
            ),
        ),
        part(
            'trunk',
            [0, 196],
            at(
                [0, 16, 0, 1, 0.95],
                bodice(
                    '#8C90AC',
                    flat('-40,232! 40,232! 40,170! -40,170!', '#2A2438'),
                    band('-24,238 12,228! 30,238', GOLD, 3),
                    vein('4,286 12,270! 6,262! 14,246', '#D080FF', 2),
                ),
            ),
            tube('-24,204,10 20,202,10', GOLD),
            gem(8, 202, 5, '#D080FF'),
        ),
        part(
            'head<trunk',
            [4, 298],
            at(
                [2, 300, -3, 0.88],
                at([14, 56, -30, 0.26], featherWing('#8C88A8')),
                face('#D8D0DC', '#E090FF', { soft: true, mouth: line('19,14 26,14 31,15', '#5A2A64', 4) }),
                line('12,32 13,16', '#5A2A64', 3),
                shape(
                    '-26,20! -28,58 -6,82 24,76 40,48! 27,52! 25,40! 20,52! 0,50! -4,18!',
                    '#8C90AC',
                    band('-28,54 0,56 40,54', GOLD, 4),
                ),
                at([-12, 44, 14, 0.36], featherWing('#F0ECF8', '#8C88A8')),
            ),
        ),
        arm('far', '20,276,20 46,234,16 78,232,14', {
            colour: '#D8D0DC',
            lower: blackSteel,
            holdsOver: true,
            holds: [roundShield(50, '#3A2450', GOLD, vein('12,26 -14,18 -20,-6 -2,-26 18,-20', '#D080FF', 3))],
        }),
        arm('near', '-18,276,22 -52,232,17 -24,196,14', {
            colour: '#D8D0DC',
            lower: blackSteel,
            cuff: GOLD,
            holds: at([0, 0, -7], spear(110, 170, '#D8B8FF', '#2A2438'), glow(196, 0, 54, '#D080FF', 0.5)),
            upperMarks: shape(
                '-48,286! -22,296 0,284 -4,264! -24,256! -42,262!',
                '#8C90AC',
                band('-44,265 -24,259 -2,267', GOLD, 3),
            ),
        }),
    ],
};
