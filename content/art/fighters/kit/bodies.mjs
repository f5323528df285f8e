// Bodies that several fighters are built on.
import { eye, fangs, leg, part } from './anatomy.mjs';
import { INK, at, darker, dot, flat, lighter, line, list, shape, tube } from './marks.mjs';

/** A bare, muscled trunk from the hips (y = 180) to the neck (y = 298). */
export const chest = (skin, ...inside) =>
    shape(
        '-28,176! -30,222 -48,268 -22,300 24,299 50,268 38,226 30,176!',
        skin,
        line(
            '-16,256 2,246 20,254|22,254 34,248 46,258|21,284 21,250 16,196|2,228 16,224 32,229|4,208 16,205 28,209|-14,288 4,284 18,286',
            INK,
            2.6,
            0.5,
        ),
        inside,
    );

/** A slender trunk of the same height. */
export const bodice = (colour, ...inside) =>
    shape(
        '-30,176! -18,218 -30,270 -14,294 16,294 30,276 40,254 26,236 18,214 26,176!',
        colour,
        line('-2,254 8,243 20,250|22,250 28,242 36,246', INK, 2.2, 0.5),
        inside,
    );

/** A wolf's or a hound's snarling head about 150 long, as the pieces "jaw" and "head". */
export function canineHead(frame, { coat, eyes, maw = '#5A1424', ears = 1, ruff = '~', under, over, inside }) {
    const ear = (x, colour) =>
        at(
            [x, 34, 8, 1, ears],
            shape('16,0! 0,34 -22,58! -26,24 -20,-6!', colour, flat('4,4! -6,26 -17,40! -16,6', INK, 0.55)),
        );
    const hinge = at(frame, dot(22, -12, 0))[0].points[0];
    return [
        part(
            'jaw<head',
            hinge,
            at(
                frame,
                flat('10,6 84,-2! 66,-20 84,-44! 20,-30', maw),
                fangs('44,-28 104,-48', 5, 16),
                tube('30,-20,12 60,-26,10 82,-30,4', '#C8505A'),
                shape(
                    `8,-8 44,-26 108,-48! 102,-60${ruff === '~' ? '^' : ''} 46,-52${ruff} 0,-36`,
                    lighter(coat, 0.12),
                ),
            ),
        ),
        part(
            'head<trunk',
            frame,
            at(
                frame,
                under,
                ear(24, darker(coat)),
                fangs('50,-8 122,-6', 6, -20),
                shape(
                    `-34,22 4,46 46,42 68,26 104,20 130,14! 126,-4 96,-9 62,-6 36,-18${ruff} 6,-42${ruff} -38,-22${ruff}`,
                    coat,
                    inside,
                    flat('60,6 130,4 130,-14 40,-24 10,-44 20,-8', lighter(coat, 0.6), 0.5),
                    line('78,22 76,12 68,6|90,20 88,12 82,7|62,-4 44,-6 34,-16'),
                ),
                shape('116,19 133,17 133,5 122,5', '#1B1420'),
                ear(-2, coat),
                line('30,36 50,29 66,18', INK, 5, 1),
                eye(49, 22, 10, eyes, -22),
                over,
            ),
        ),
    ];
}

/** Four legs under a body whose shoulder is at `front` and hip at `back`, as [far pair, near pair]. */
export function beastLegs({ front, back, height: h, width: w }, style) {
    const fore = (name, reach) =>
        leg(
            name,
            `${front},${h},${w * 1.7} ${front - 14 + reach * 0.5},${h * 0.55},${w} ${front + reach},22,${w * 0.72}`,
            style,
        );
    const hind = (name, reach) =>
        leg(
            name,
            `${back},${h},${w * 2.2} ${back + 24 + reach * 0.5},${h * 0.6},${w * 1.15} ${back - 20 + reach},${h * 0.36},${w * 0.68} ${back - 14 + reach},22,${w * 0.66}`,
            style,
        );
    return [list([fore('offLeg', 58), hind('offHind', 26)]), list([fore('leg', 2), hind('hind', -34)])];
}

/** A horse up to the withers, as the pieces "tail", "mount" and four legs. */
export function horse({ coat, tail, inside, over, width = 25 }) {
    const [far, near] = beastLegs({ front: 62, back: -92, height: 178, width }, { colour: coat, foot: 'hoof' });
    return [
        part('tail<mount', [-128, 218], tail),
        far,
        part(
            'mount',
            [-10, 190],
            shape('-134,200 -108,238 -40,226 36,238 90,232 108,186 76,142 0,138 -60,154 -112,156', coat, inside),
        ),
        near,
        over ? part('tack<mount', [0, 230], over) : [],
    ];
}

/** A horse's neck and head, as the piece "mountHead". */
export const horseHead = ({ coat, skull = coat, eyes, mane, inside, over }) =>
    part(
        'mountHead<mount',
        [76, 214],
        mane,
        shape(
            '36,226 70,290 116,334 150,318 138,270 116,226 104,184 70,190',
            coat,
            line('84,240 112,290 124,304', INK, 3, 0.4),
        ),
        shape('130,330! 140,368! 152,334!', darker(skull)),
        shape(
            '112,322 140,338 170,318 196,274 214,248 204,230 184,232 160,258 128,272',
            skull,
            inside,
            line('126,300 142,276 162,272|206,238 190,246 180,256', INK, 2.6),
            dot(203, 254, 4),
        ),
        shape('114,326! 114,368! 134,334!', skull),
        eye(158, 305, 9, eyes, -40),
        over,
    );
