import {
    BONE,
    INK,
    WOOD,
    arm,
    at,
    band,
    club,
    dot,
    eye,
    facet,
    flat,
    leg,
    line,
    part,
    shape,
    tube,
    vein,
    weave,
} from '../kit/index.mjs';
import { rim } from './shared.mjs';

const stone = '#7E8A84';
const MOSS = ['#9CC060', '#3E6A3A'];
const toadstool = (x, y, turn, size) =>
    at(
        [x, y, turn, size],
        tube('0,0,8 0,18,6', BONE),
        shape('-16,16! -9,29 9,29 16,16!', '#D0583E', dot(-5, 23, 2.5, BONE), dot(6, 22, 2, BONE)),
    );
const trollLimb = { colour: stone, cover: weave('stone', INK, 0.5), foot: 'bare' };

export const troll = {
    id: 104,
    names: ['苔岩巨魔', 'Moss Troll'],
    rim,
    motion: 'brute',
    light: '#C8F078',
    skeletal: true,
    parts: [
        arm('far', '56,268,58 108,190,44 124,104,40', trollLimb),
        leg('offLeg', '14,128,66 52,80,48 42,30,40', trollLimb),
        leg('leg', '-42,128,72 -44,76,52 -76,30,42', trollLimb),
        part(
            'trunk',
            [-10, 130],
            facet('-84,290 -92,346 -58,362 -34,320', '#66706E'),
            facet('-40,320 -30,384 4,376 20,326', '#66706E'),
            shape(
                '-78,116 -108,210 -84,304 -10,346 62,318 92,250 82,170 52,112',
                stone,
                weave('stone', INK, 0.5, 1.4),
                flat('10,230 70,230 90,160 40,110 -10,150', '#C4C8AC', 0.45),
                line('0,232 36,220 76,236|44,160 48,156 52,162'),
                vein('20,206 20,176|20,200 34,192! 20,184', '#C8F078'),
            ),
            shape('-112,232 -92,308^ -12,354^ 60,326~ 10,304~ -50,276~', MOSS, weave('fur')),
            toadstool(-70, 322, 34, 1.1),
            toadstool(-96, 286, 60, 0.8),
            toadstool(26, 342, -10, 0.9),
            shape(
                '-84,138 -10,128 62,132 54,84~ -10,66~ -84,92',
                '#5E4630',
                weave('fur'),
                band('-88,134 -10,122 66,128', '#A08A5A', 8),
            ),
        ),
        part(
            'head<trunk',
            [66, 280],
            shape('52,296 8,318! 26,282 50,270', stone),
            shape(
                '44,290 66,326 108,326 128,300 130,262 100,236 56,246',
                stone,
                flat('70,304 130,304 130,284 72,282', INK, 0.5),
            ),
            shape('44,306^ 70,336^ 112,332~ 80,318~', MOSS),
            line('72,304 90,300 104,292|114,294 128,300', INK, 6, 1),
            eye(90, 290, 7, '#E8F070'),
            eye(121, 290, 4.5, '#E8F070', 12),
            shape('60,262 96,256 138,260 134,228~ 96,214~ 62,234', '#6C7872', weave('fur')),
            tube('80,254,12 78,270,9 84,284,0', BONE),
            tube('130,256,10 136,270,7 134,282,0', BONE),
            shape('106,294 122,282 138,264 124,254 104,264', '#9A9488'),
        ),
        arm('near', '-44,262,70 -84,188,50 -44,124,42', {
            ...trollLimb,
            upperMarks: shape('-84,268^ -50,304^ -8,278~ -46,258~', MOSS),
            holds: at([0, 0, -17], club(210, WOOD, flat('150,30 230,30 230,0^ 170,8^', '#6C9A48'))),
        }),
    ],
};
