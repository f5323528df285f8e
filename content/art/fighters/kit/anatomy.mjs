// Parts of a puppet, and the limbs and faces that most of the cast shares. Everyone is drawn facing right, feet on y = 0.
import {
    BONE,
    GOLD,
    INK,
    at,
    band,
    blend,
    darker,
    disc,
    dot,
    flat,
    glow,
    lighter,
    line,
    list,
    repeat,
    shape,
    tube,
} from './marks.mjs';
import { add, distance, heading, mix, parse, polar } from './outline.mjs';

/** A piece that turns about `pivot`. "head<trunk" hangs the head on the trunk; a piece with no parent hangs on the body. */
export function part(path, pivot, ...marks) {
    const [name, parent = 'body'] = path.split('<');
    return { name, parent, pivot, marks: list(marks) };
}

/** The brass pin that holds a joint together. */
export const rivet = ([x, y], r = 3.6) => [
    dot(x, y, r + 1.6),
    dot(x, y, r, GOLD),
    dot(x + 1, y + 1, r * 0.4, '#FBE9B0'),
];

/** A slanted, burning eye. */
export const eye = (x, y, size, colour, slant = -14) =>
    at(
        [x, y, slant, size / 10],
        flat('-13,2! -2,8 12,3! 3,-6', INK),
        glow(0, 0, 30, colour, 0.6),
        flat('-10,2! -1,5.5 9,2! 2,-3.5', lighter(colour, 0.25)),
        dot(2, 1, 2.4, '#FFFFFF'),
    );

/** A row of fangs between two points; a positive length points them to the left of the way. */
export function fangs(text, count, length, colour = BONE) {
    const [from, to] = parse(text).map((knot) => knot.at);
    const half = distance(from, to) / count / 2;
    return repeat(count, (i) => {
        const tip = length * (i % 3 === (count - 1) % 3 ? 1 : 0.62);
        return at(
            [...mix(from, to, (i + 0.5) / count), heading(from, to)],
            shape(`${-half},0! ${-half * 0.3},${tip}! ${half},0!`, [colour, colour]),
        );
    });
}

export const HANDS = {
    fist: (colour) =>
        shape('-12,9 2,13 13,9 15,-3 8,-12 -10,-9', colour, line('5,6 14,5|5,0 15,-1|4,-6 12,-7', INK, 1.8)),
    claw: (colour) => [
        [38, 8, -24].map((turn) => at([2, 0, turn], tube('0,0,9 18,3,7 30,-3,5 36,-14,0', colour))),
        shape('-12,8 4,11 12,0 4,-10 -10,-8', colour),
    ],
};

export const FEET = {
    boot: (colour) =>
        shape('-14,10 12,10 16,-4 36,-12 42,-22! -17,-22! -17,-6', colour, line('-17,-18 40,-18', INK, 3)),
    bare: (colour) =>
        shape('-10,8 10,8 16,-6 36,-13 40,-22! -14,-22 -15,-10', colour, line('30,-13 32,-22|22,-12 24,-22', INK, 2)),
    hoof: (colour) => [shape('-10,-6! 12,-6! 21,-22! -12,-22!', '#3A2E34'), shape('-9,12 10,12 14,-6^ -12,-6', colour)],
    paw: (colour) => [
        [14, 24, 33].map((x) => tube(`${x - 4},-12,8 ${x + 4},-15,6 ${x + 8},-22,0`, BONE)),
        shape('-11,10 10,10 15,-3 29,-9 30,-21! -13,-21 -14,-6', colour, line('20,-9 22,-21|10,-10 12,-21', INK, 2)),
    ],
    talon: (colour) => [
        tube('0,-8,8 -14,-14,6 -24,-22,0', colour),
        tube('0,-6,9 22,-8,7 38,-22,0', colour),
        tube('0,4,11 3,-10,9 14,-14,7 22,-24,0', colour),
    ],
};

/** A muscled stretch of limb between two "x,y,width" joints. */
function segment(from, to, colour, ...inside) {
    const belly = mix(from, to, 0.38);
    return tube(`${from} ${belly[0]},${belly[1]},${belly[2] * 1.14} ${to}`, colour, inside);
}

/** Rings round a limb, at shares of its length. */
function rings(from, to, shares, colour) {
    const across = polar(heading(from, to) + 80, from[2]);
    return shares.map((t) =>
        band(`${add(mix(from, to, t), across)} ${add(mix(from, to, t), across, -1)}`, colour, 4.5),
    );
}

function limb(names, parent, text, { colour, lower = colour, cuff, cover, upperMarks, lowerMarks }, far, end) {
    const [root, joint, ...rest] = parse(text).map((knot) => knot.at);
    const tone = (c) => (far ? darker(c, 0.26) : c);
    const chain = [joint, ...rest];
    const tip = chain.at(-1);
    const below = rest.map((to, i) =>
        segment(
            chain[i],
            to,
            tone(lower),
            lower === colour && cover,
            cuff && to === tip && rings(chain[i], to, [0.45, 0.62, 0.79], tone(cuff)),
        ),
    );
    return [
        part(`${names[0]}<${parent}`, root, segment(root, joint, tone(colour), cover), upperMarks),
        part(
            `${names[1]}<${names[0]}`,
            joint,
            below,
            end(tip, heading(chain.at(-2), tip), tone),
            lowerMarks,
            rivet(joint),
        ),
    ];
}

/**
 * An arm through "shoulder elbow wrist". The near one is "arm", the far one "offArm"; `holds` is drawn round the grip
 * and becomes the piece "weapon" or "offHand". `holdsOver` puts it in front of the fist, as a shield is.
 */
export function arm(side, text, style) {
    const far = side === 'far';
    const names = far ? ['offArm', 'offForearm', 'offHand'] : ['arm', 'forearm', 'weapon'];
    const { hand = 'fist', skin = style.lower ?? style.colour, holds, holdsOver, parent = 'trunk' } = style;
    const [upper, lower] = limb(names, parent, text, style, far, (wrist, turn, tone) =>
        at([wrist[0], wrist[1], turn, wrist[2] / 17], HANDS[hand](tone(skin))),
    );
    const wrist = parse(text).at(-1).at;
    const held = holds && part(`${names[2]}<${names[1]}`, wrist, at([wrist[0], wrist[1]], holds));
    return list(holdsOver ? [upper, lower, held] : [upper, held, lower]);
}

/** A leg through "hip knee ankle", with a hock before the ankle for beasts. `name` is "leg", "offLeg", "hind" or "offHind". */
export function leg(name, text, style) {
    const { foot = 'boot', shoe = style.lower ?? style.colour, parent = 'body' } = style;
    const size = (ankle) => (ankle[1] < 45 ? ankle[1] / 22 : ankle[2] / 14);
    return limb([name, `${name}Shin`], parent, text, style, name.startsWith('off'), (ankle, _, tone) =>
        at([ankle[0], ankle[1], 0, size(ankle)], FEET[foot](tone(shoe))),
    );
}

/** A three-quarter face about 75 high, with the top of the neck at the origin. */
export function face(skin, eyes, { soft = false, mouth = line('17,15 26,16 33,15') } = {}) {
    const jaw = soft ? '35,20 31,8 22,0 2,8' : '37,18 35,2! 20,-3 -4,6';
    return [
        tube(soft ? '-4,-16,19 0,20,17' : '-4,-16,28 0,20,26', darker(skin, 0.2)),
        shape(
            `-24,44 -12,68 16,72 34,58 37,42 ${jaw} -18,22`,
            skin,
            flat('0,50 22,44 40,50 40,34 28,36 20,33 4,35', darker(skin, 0.7), soft ? 0.3 : 0.6),
            line('27,40 33,26! 26,24', INK, 2.2),
            !soft && line('2,28 10,22 11,10', INK, 2, 0.4),
            mouth,
        ),
        line('2,50 12,48 23,43|30,44 37,48', INK, soft ? 2.4 : 4, 1),
        eye(13, 39, 7.5, eyes),
        eye(33, 39, 4.2, eyes, 14),
    ];
}

/** A skull of the same size and place as `face`, without its lower jaw. */
export const skull = (eyes, bone = BONE) => [
    tube('-6,-16,11 -2,24,11', darker(bone), line('-14,-4 4,-4|-12,6 6,6')),
    shape(
        '-24,44 -12,68 16,72 35,58 38,42 40,30 35,24 35,12! 10,12! 6,23 -6,24 -18,28',
        bone,
        flat('2,46 12,49 22,42 19,31 6,32', INK),
        flat('29,43 37,47 38,34 31,33', INK),
        flat('26,33! 30,24! 22,24!', INK),
        line('15,20 15,12|21,20 21,12|27,20 27,12|32,20 32,12', INK, 2, 1),
        line('2,70 6,60! 0,54', INK, 2),
    ),
    glow(13, 39, 22, eyes),
    dot(13, 39, 4, lighter(eyes)),
    dot(34, 39, 2.4, lighter(eyes)),
];
export const jawbone = (bone = BONE) =>
    shape('-8,26! 2,24 8,9! 34,9! 33,-3 16,-4 -4,6', bone, line('15,9 15,3|21,9 21,3|27,9 27,3', INK, 2, 1));

/** A feathered wing that rises up and back from the origin, about 200 long. */
export function featherWing(colour, tips = darker(colour)) {
    const root = (t) => [-8 - 62 * t * t + 34 * t, 14 + 112 * t];
    const row = (count, length, fill) =>
        repeat(count, (_, t) =>
            at(
                [...root(1 - t), 112 + 104 * t, length * (1 - 0.36 * t)],
                shape('0,7 50,13 84,8 108,-6! 70,-11 0,-7', fill, line('4,0 50,2 96,-2', INK, 1.4, 0.45)),
            ),
        );
    return [
        row(9, 1.3, [blend(colour, tips, 0.6), tips]),
        row(8, 0.8, colour),
        shape(
            '8,-6 20,50 4,108 -50,150~ -44,96~ -34,50~ -26,4',
            lighter(colour, 0.1),
            line('-6,20 -2,60 -14,104', INK, 2, 0.3),
        ),
    ];
}

/** A bird's tail: `count` feathers `length` long fanning from (x, y), from `turn` on by `spread` degrees, every other
 *  one `[even, odd]`, with `inside` drawn on each. */
export const featherTail = ({ x, y, turn, spread, count, length, colours: [even, odd], inside }) =>
    repeat(count, (i) =>
        at(
            [x, y, turn + i * spread],
            shape(`0,8 70,15 ${length},0! 70,-13 0,-8`, i % 2 ? odd : even, line('10,0 116,0'), inside),
        ),
    );

/** A leathern wing of the same reach. */
export const batWing = (colour, membrane, ...inside) => [
    shape('0,0! 6,130! -60,190 -150,206! -128,166 -186,120! -140,98 -160,34! -108,40 -88,-18! -48,8', membrane, inside),
    ['-64,184,6 -150,206,1', '-90,142,5 -186,120,1', '-84,98,5 -160,34,1', '-50,66,5 -88,-18,1'].map((finger) =>
        tube(`4,130,8 ${finger}`, colour),
    ),
    tube('0,0,20 -8,64,12 6,130,13', colour),
    tube('6,130,11 18,148,7 14,170,0', BONE),
];

/** A tongue of fire about 100 high, standing on the origin. */
export const flame = (outer, inner = lighter(outer, 0.7)) => [
    glow(0, 34, 70, outer, 0.45),
    flat('0,-6 24,8 27,34 14,58! 10,44 2,72 -16,102! -14,70 -22,48 -36,62! -30,26 -22,4', outer, 0.92),
    flat('0,-2 14,10 12,32! 5,26 -5,56! -9,32 -15,14', inner),
];

/** A snake through "x,y,width" points, with its head at the last. */
export function snake(text, colour, eyes) {
    const spine = parse(text).map((knot) => knot.at);
    const [neck, tip] = spine.slice(-2);
    const turn = heading(neck, tip);
    const size = tip[2] / 10;
    return [
        tube(text, colour),
        at(
            [tip[0], tip[1], turn, size, Math.abs(turn) > 90 ? -size : size],
            line('16,-1 26,-3 31,1', '#D0583E', 2),
            shape('-4,5 6,8 19,3! 8,-1! 16,-6! 4,-8 -4,-5', colour),
            dot(8, 4, 1.9, eyes),
        ),
    ];
}

export const gem = (x, y, r, colour) => [
    disc(x, y, r + 3, GOLD),
    dot(x, y, r, colour),
    glow(x, y, r * 3, colour, 0.5),
    dot(x + r / 3, y + r / 3, r / 3, '#FFFFFF'),
];
