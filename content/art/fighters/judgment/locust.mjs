import {
    GOLD,
    INK,
    IRON,
    at,
    band,
    dot,
    face,
    fangs,
    flat,
    leg,
    line,
    part,
    shape,
    tube,
    weave,
} from '../kit/index.mjs';
import { BILE, EMBER, crown, rim, stingTail } from './shared.mjs';

const chitin = '#8A7A3C';
const insectLeg = (name, x, reach) =>
    leg(name, `${x},160,16 ${x + reach},${reach < 0 ? 196 : 140},11 ${x + reach * 1.3},96,6`, {
        colour: '#5E5230',
        foot: 'talon',
    });
const glassWing = (turn, size) =>
    at(
        [0, 212, turn, size],
        shape(
            '0,0! 70,30 170,34 214,8 160,-18 60,-14',
            ['#FFE8C0', '#B87848'],
            line('4,0 100,18 200,12|4,0 100,0 180,-6|60,10 70,-12|110,28 118,-14|156,30 160,-12', INK, 1.6, 0.5),
        ),
    );

export const locust = {
    id: 301,
    names: ['深渊蝗', 'Abyss Locust'],
    rim,
    motion: 'flier',
    light: BILE,
    skeletal: true,
    parts: [
        part('offWing<trunk', [0, 212], glassWing(92, 0.95)),
        insectLeg('offLeg', 56, 50),
        insectLeg('offHind', 16, 26),
        part(
            'tail<trunk',
            [-110, 160],
            stingTail(
                [
                    [-132, 162],
                    [-168, 176],
                    [-198, 200],
                    [-218, 232],
                    [-224, 268],
                    [-214, 300],
                    [-192, 322],
                ],
                25,
                '#6E5E34',
                BILE,
            ),
        ),
        part(
            'trunk',
            [0, 180],
            shape(
                '-130,160 -90,196 -20,206 0,160 -30,128 -96,130',
                chitin,
                line('-100,196 -108,160 -98,130|-74,202 -82,160 -72,126|-46,206 -54,164 -44,126', INK, 3),
            ),
            shape(
                '-30,190 -10,228 50,236 84,200 70,152 0,140',
                IRON,
                band('-10,228 -2,186 4,142|30,238 40,190 36,144', '#8A7A3C', 4),
                dot(18, 200, 3, GOLD),
                dot(20, 172, 3, GOLD),
            ),
        ),
        insectLeg('leg', 36, 38),
        leg('hind', '-6,156,36 -84,214,14 -62,76,7', { colour: '#A89848', foot: 'talon', cover: weave('quilt') }),
        part('hair<head', [80, 260], shape('96,284 56,286~ 8,268~ 30,226~ 76,206', ['#4A2C30', '#1B1420'])),
        part(
            'head<trunk',
            [80, 206],
            at(
                [92, 200, -10, 1.05],
                tube('14,70,4 40,120,3 84,134,1', '#5E5230'),
                tube('0,70,4 10,128,3 48,156,1', '#5E5230'),
                face('#C0B080', EMBER, { mouth: [flat('8,22 36,21 34,2 14,2', INK), fangs('10,21 36,21', 4, -12)] }),
                tube('4,12,10 12,-14,8 32,-20,0', '#5E5230'),
                tube('36,12,8 48,-4,6 42,-22,0', '#5E5230'),
                at([4, 58, 4], crown()),
            ),
        ),
        part('wing<trunk', [0, 212], glassWing(136, 0.72), glassWing(114, 1.05)),
    ],
};
