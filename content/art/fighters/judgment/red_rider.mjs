import {
    GOLD,
    INK,
    IRON,
    STEEL,
    arm,
    at,
    band,
    eye,
    flame,
    flat,
    gem,
    horse,
    horseHead,
    leg,
    line,
    part,
    shape,
    sword,
    tube,
    vein,
    weave,
} from '../kit/index.mjs';
import { BLOOD, EMBER, rider, rim } from './shared.mjs';

const warPlate = '#8A2428';

export const red_rider = {
    id: 307,
    names: ['红马骑士', 'Red Rider'],
    rim,
    motion: 'rider',
    scale: 1.02,
    light: EMBER,
    parts: [
        part(
            'cloak<trunk',
            [-20, 336],
            shape(
                '-8,346 -60,344 -120,316 -190,310~ -160,250~ -90,232 -30,250',
                ['#3A2430', '#1B1420'],
                line('-50,326 -110,290 -164,280', BLOOD, 3),
            ),
        ),
        horse({
            coat: '#C03C2C',
            tail: at([-126, 216, 104, 1.25], flame(EMBER, '#FFE070')),
            width: 27,
            over: shape(
                '-72,238! 40,240! 44,166! 16,148! -14,162! -44,146! -76,166!',
                '#2A2030',
                weave('mail', STEEL, 0.3),
                band('44,170! 16,153! -14,167! -44,151! -76,170!', GOLD, 5),
            ),
        }),
        horseHead({
            coat: '#C03C2C',
            eyes: '#FFE070',
            mane: [
                [48, 246],
                [70, 284],
                [98, 316],
            ].map(([x, y]) => at([x, y, 46, 0.8], flame(EMBER, '#FFE070'))),
            over: [
                shape('140,340! 172,322 204,268! 186,270 170,304 146,318', IRON),
                shape('162,326! 196,358! 176,314!', STEEL),
                band('186,236 184,268|184,244 120,250 50,274', '#2A2030', 3.5),
            ],
        }),
        leg('thigh', '-8,246,38 36,208,27 20,146,20', { colour: IRON, lower: warPlate, cuff: GOLD, parent: 'mount' }),
        part(
            'trunk<mount',
            [-8, 246],
            rider(
                shape(
                    '-30,180! -32,226 -46,272 -20,298 24,298 48,268 36,226 32,180!',
                    warPlate,
                    line('20,292 26,256 16,222'),
                    band('-32,226 14,216! 38,228|-32,206 14,196! 36,208', GOLD, 3),
                ),
                gem(22, 262, 6, EMBER),
            ),
        ),
        part(
            'head<trunk',
            [-2, 348],
            rider(
                at(
                    [6, 296],
                    at([-4, 70, 30, 0.7], flame(EMBER, '#FFE070')),
                    tube('22,62,12 46,76,9 48,106,0', IRON),
                    shape(
                        '-26,0! -28,56 2,78 34,60 42,34! 36,-4! 16,-10!',
                        warPlate,
                        flat('0,46! 24,40! 42,46! 42,34! 29,32! 28,6! 21,6! 20,32! 2,36!', INK),
                        band('-28,54 22,52! 40,56', GOLD, 3),
                    ),
                    eye(12, 39, 6, '#FFE070'),
                    eye(35, 39, 3.4, '#FFE070', 14),
                    tube('-12,58,15 -42,68,12 -50,96,7 -40,118,0', IRON),
                ),
            ),
        ),
        arm('near', '-30,322,28 -56,280,22 -20,258,18', {
            colour: IRON,
            lower: warPlate,
            cuff: GOLD,
            holds: at([0, 0, -20], sword(236, { width: 13, blade: '#C8B0A8' }, vein('34,0 190,0', EMBER, 3))),
            upperMarks: [
                shape('-52,334! -74,366! -36,344!', STEEL),
                shape(
                    '-60,320 -40,348 -10,338 -8,310! -34,300 -62,300!',
                    warPlate,
                    band('-62,304 -34,304 -6,314', GOLD, 4),
                ),
            ],
        }),
    ],
};
