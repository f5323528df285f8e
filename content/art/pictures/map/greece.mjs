// Greece: four islands in a wine-dark sea, from a harbour to the mountain of the Titans.
import {
    circle, clip, clouds, curve, cypress, ellipse, grain, group, haze, linear, mix, noise, path, place, polygon,
    random, rays, realms, rect, repeat, scatter, sky, stars, stroked, sun, svg,
} from '#art';
import { greece } from './roads.mjs';
import { backToFront, boulder, clearOf, glints, landmark, peak, range, rimLit, road, wayThrough,
    woods } from './terrain.mjs';

const { width, height, slots } = greece;
const HORIZON = 500;
const CLIFF = 64;
const SUN = [1150, 350];
const { fog: HAZE, light: LIGHT } = realms.greece;
const [MARBLE, DARK] = [['#FFF4DC', '#EDC9A0', '#B07868'], ['#50243A', '#30142A', '#200E1C']];

/** A coast through the given capes, with coves between them. */
function coast(capes) {
    const wobble = noise(capes.join());
    return capes.flatMap(([x, y], i) => {
        const [nx, ny] = capes[(i + 1) % capes.length];
        return Array.from({ length: 6 }, (_, k) =>
            [x + ((nx - x) * k) / 6 + 34 * wobble(i * 6 + k + 0.5),
                y + ((ny - y) * k) / 6 + 17 * wobble(i * 4.2 + k * 0.7 + 120)]);
    });
}

const islands = [
    [[840, 790], [1100, 660], [1700, 620], [2300, 560], [2600, 505], [3950, 490], [3950, 1020], [3400, 1060],
        [2900, 990], [2400, 880], [1900, 870], [1400, 860], [1000, 880]],
    [[260, 980], [420, 910], [600, 960], [540, 1060], [330, 1070]],
    [[1020, 1150], [1250, 1010], [1650, 990], [2100, 985], [2550, 1060], [2900, 1170], [2860, 1350], [2400, 1380],
        [1900, 1420], [1450, 1330], [1150, 1270]],
    [[170, 1880], [300, 1660], [580, 1560], [660, 1370], [980, 1360], [1300, 1480], [1700, 1560], [1810, 1740],
        [1600, 1950], [1200, 2040], [700, 1980], [380, 2000]],
    [[2030, 1830], [2200, 1640], [2480, 1520], [2950, 1470], [3150, 1300], [3500, 1250], [3740, 1460], [3600, 1800],
        [3200, 1980], [2650, 2040], [2200, 1980]],
].map(coast);

const isInside = (shore, x, y) => shore.reduce((inside, [ax, ay], i) => {
    const [bx, by] = shore[(i + 1) % shore.length];
    return ay > y !== by > y && x < ax + ((bx - ax) * (y - ay)) / (by - ay) ? !inside : inside;
}, false);
const isInland = (x, y) =>
    islands.some(shore => [[-36, -16], [36, 20]].every(([dx, dy]) => isInside(shore, x + dx, y + dy)));

function surf(shore) {
    const line = curve(shore, true);
    return place({ y: CLIFF }, path(line, stroked('#58B0A8', 150, 0.1)), path(line, stroked('#78C8B8', 70, 0.16)),
        path(line, { ...stroked(LIGHT, 3, 0.3), transform: 'translate(0 30)', strokeDasharray: [110, 50, 30, 70] }),
        path(line, stroked(LIGHT, 13, 0.55)));
}

function island(shore) {
    const r = random(shore[0]);
    const face = ([x, y], i) => {
        const [nx, ny] = shore[(i + 1) % shore.length];
        const color = mix('#4A1E38', '#C87860', Math.min(1, Math.max(0, 0.35 - (ny - y) / 50 + r(-0.15, 0.15))));
        return polygon([[x, y], [nx, ny], [nx, ny + CLIFF], [x, y + CLIFF]],
            { fill: linear([color, mix(color, '#200E1C', 0.55)]), stroke: color, strokeWidth: 0.6 });
    };
    const [xs, ys] = [0, 1].map(axis => shore.map(at => at[axis]));
    const box = { x: Math.min(...xs), y: Math.min(...ys), width: Math.max(...xs) - Math.min(...xs),
        height: Math.max(...ys) - Math.min(...ys) };
    const knoll = (x, y, rr) => place({ x, y, scale: rr(90, 220) },
        path('M-1 0Q-.45-.08-.2-.24T.3-.22T1 0Z',
            { fill: linear([[0, rr.pick(['#F6CC88', '#8C8448', '#A86050']), 0.7], [1, '#B87858', 0]]) }));
    return shore.map(face).join('') +
        polygon(shore, { fill: linear(['#E0A468', '#BC7C58', '#94584C'], { x2: 0.35 }), stroke: '#FBDCA0',
            strokeWidth: 4, strokeLinejoin: 'round' }) +
        clip(polygon(shore),
            scatter({ ...box, seed: box.x, count: box.width / 70 }, (x, y, rr) =>
                haze({ x, y, radius: rr(140, 300), radiusY: rr(50, 90),
                    color: rr.pick(['#6C7038', '#7C3C48', '#787C40']), opacity: 0.5 })),
            scatter({ ...box, seed: box.y, count: box.width / 30 }, knoll),
            scatter({ ...box, seed: 3, count: box.width / 4 }, (x, y) =>
                path(`M${x} ${y}l-4-9m4 9l1-12m-1 12l6-8`, stroked('#50302C', 1.6, 0.35))));
}

/** An arched bridge along the road from one point to the next. */
function bridge(from, to) {
    const [[ax, ay], [bx, by]] = [slots[from], slots[to]].sort((a, b) => a[0] - b[0]);
    const span = bx - ax;
    const arches = repeat(Math.floor(span / 64), i => `M${i * 64 + 10} 112V70a22 24 0 0 1 44 0v42Z`);
    return group({ transform: `matrix(1 ${(by - ay) / span} 0 1 ${ax} ${ay + 14})` },
        path(`M0 26H${span}V112H0Z${arches}`, { fill: linear(['#D8A080', '#6C3444']), fillRule: 'evenodd' }),
        rect(0, -16, span, 46, { fill: '#F0CC98', stroke: '#8A4450', strokeWidth: 3 }));
}

const olive = ({ x, y, height: tall, color }) => place({ x, y, scale: tall },
    path('M-.07 0Q.04-.2-.12-.5L0-.42.14-.55Q.03-.25.08 0Z', { fill: color }),
    [[-0.26, -0.56, 0.24], [0.24, -0.6, 0.26], [0, -0.76, 0.28]].map(([cx, cy, r]) =>
        ellipse(cx, cy, r, r * 0.68, { fill: color })));

/** A temple seen from the front and one side, standing on (x, y). */
function temple(x, y, size, columns = 6) {
    const shaft = (i, t) => rect(-0.43 + 0.8 * t, -0.44, 0.06, 0.38, { fill: linear(MARBLE, { x2: 1, y2: 0 }) });
    return [y, haze({ x: x + size * 0.3, y, radius: size, radiusY: size * 0.16, color: '#200E1C', opacity: 0.6 }) +
        place({ x, y, scale: size },
        path('M.46-.06.8-.16V-.58L.46-.5Z', { fill: '#8A4C54' }),
        repeat(5, i => rect(0.5 + 0.062 * i, -0.46 - 0.016 * i, 0.03, 0.38, { fill: '#C48C78' })),
        path('M0-.7.36-.77.85-.59.5-.51Z', { fill: '#B04C3C' }),
        rect(-0.42, -0.45, 0.86, 0.4, { fill: '#50243A' }),
        haze({ x: 0, y: -0.18, radius: 0.3, color: '#FFC060', opacity: 1 }),
        repeat(columns, shaft),
        path('M-.48-.43V-.51H-.52L0-.71.52-.51H.48V-.43ZM-.54 0V-.035H-.5V-.07H.5V-.035H.54V0Z', { fill: MARBLE[0] }),
        path('M-.36-.53 0-.67.36-.53Z', { fill: '#C48C78' }))];
}

const house = (x, y, size) => [y, place({ x, y, scale: size },
    rect(-0.5, -0.55, 0.7, 0.55, { fill: MARBLE[0] }), path('M.2 0 .55-.08V-.6L.2-.55Z', { fill: '#B07868' }),
    path('M-.57-.53-.3-.82.42-.85.62-.6.22-.53Z', { fill: '#B04C3C' }),
    rect(-0.25, -0.34, 0.16, 0.34, { fill: '#50243A' }))];

const labyrinth = (x, y) => [y - 90, group({ transform: `translate(${x} ${y}) scale(1 .5)` },
    [[16, '#6C3444'], [0, MARBLE[0]]].map(([drop, color]) => repeat(5, i =>
        circle(0, drop, 34 + 30 * i,
            { fill: 'none', stroke: color, strokeWidth: 11, strokeDasharray: [90 + 50 * i, 26] }))))];

function scenery() {
    const main = wayThrough(greece.road.map(id => slots[id]));
    const sides = greece.trails.map(trail => wayThrough(trail.map(id => slots[id])));
    const sights = [
        temple(1460, 1630, 190), temple(2480, 1150, 170), temple(3480, 900, 240, 8), temple(2020, 670, 120),
        temple(400, 1010, 130, 4),
        labyrinth(3400, 1720), ...[[400, 1700, 70], [490, 1660, 60], [580, 1680, 74], [670, 1620, 56], [310, 1770, 62],
            [2290, 1680, 60], [2370, 1640, 52], [1130, 1180, 60]].map(at => house(...at)),
        ...[['lighthouse', 250, 1900, 170, MARBLE, '#FFC060'], ['trojan-horse', 1500, 1120, 150, DARK],
            ['ancient-columns', 2860, 1990, 130, MARBLE],
            ['ancient-columns', 960, 1970, 110, MARBLE], ['stone-bust', 2520, 690, 110, MARBLE], 
            ['ancient-columns', 3520, 1400, 130, MARBLE], ['trireme', 330, 1460, 190, DARK],
            ['trireme', 760, 1170, 120, DARK], ['trireme', 620, 640, 70, DARK], ['trireme', 3250, 1220, 100, DARK],
        ].map(([icon, x, y, size, tone, lamp]) => landmark(icon, { x, y, size, tone, lamp, rim: LIGHT })),
    ];
    const kept = [[1460, 1630], [2500, 1150], [3520, 900], [2020, 670], [420, 1010], [3340, 1740], [3470, 1740],
        [480, 1690], [1500, 1120], [2860, 1990], [1000, 1950], [3520, 1400]];
    const offRoad = clearOf([main, ...sides], 100);
    const allowed = (x, y) => isInland(x, y) && offRoad(x, y) &&
        kept.every(([kx, ky]) => Math.hypot(x - kx, y - ky) > 135);
    const field = { y: HORIZON, width, height: height - HORIZON, allowed };
    const tree = (draw, tall, color) => (x, y, r) =>
        rimLit(draw, { x, y, height: tall * (0.6 + y / 3200) * r(0.75, 1.2),
            color: mix('#7C4450', color, Math.min(1, y / 1100)), rim: '#F6CC88' });
    return [
        clip(islands.map(shore => polygon(shore)),
            sides.map(way => road(way, { width: 34, color: '#F6D8A0', edge: '#6C3444', opacity: 0.35 })),
            road(main, { color: '#F8E0B0', edge: '#6C3444' })),
        backToFront(sights,
            woods({ ...field, seed: 'cypress', count: 3800, cover: 0.3 }, tree(cypress, 105, '#2C2428')),
            woods({ ...field, seed: 'olive', count: 2600, cover: 0.35 }, tree(olive, 62, '#4C4C30')),
            woods({ ...field, seed: 'rock', count: 500, cover: 0.4 }, (x, y, r) =>
                boulder({ x, y, size: r(8, 26), color: '#7C4450', rim: LIGHT }))),
    ];
}

const lit = { lit: '#FBD8A0', shade: '#6C3050', foot: '#C88C60' };

export default {
    Map_Greece: svg(width, height, group({ filter: grain(0.35) },
        sky({ width, height, horizon: HORIZON, realm: 'greece' }),
        stars({ seed: 2, width, height: 200, color: LIGHT }),
        rays({ x: SUN[0], y: SUN[1], radius: 1300, count: 26, color: LIGHT, opacity: 0.14 }),
        sun({ x: SUN[0], y: SUN[1], radius: 105, color: LIGHT }),
        clouds({ seed: 5, width, y: 160, depth: 280, color: HAZE, count: 24, opacity: 0.45 }),
        range({ seed: 'far', x: 1700, width: 2200, y: HORIZON + 4, height: 190, count: 9, lit: '#F0B888',
            shade: '#A85864', foot: '#E8A878' }),
        rect(0, HORIZON, width, height - HORIZON,
            { fill: linear([[0, '#F0B478'], [0.07, '#B05C60'], [0.3, '#5C2C50'], [1, '#281838']]) }),
        scatter({ seed: 8, count: 900, y: HORIZON + 60, width, height: height - HORIZON }, (x, y, r) =>
            place({ x, y, scale: r(0.5, 1) * (0.4 + y / 1800) },
            path('M-40 0q12 2 20-7q8 9 20 0q8 9 20 0q8 9 20 7', stroked('#F0A888', 2, r(0.1, 0.35))))),
        glints({ seed: 4, x: SUN[0] - 900, y: HORIZON, width: 1500, height: 900, count: 520, color: LIGHT,
            opacity: 0.6 }),
        islands.map(surf),
        [[12, 13], [8, 9], [4, 5]].map(ends => bridge(...ends)),
        islands.map(island),
        haze({ x: 3250, y: 230, radius: 620, radiusY: 380, color: '#C890F0', opacity: 0.45 }),
        peak({ x: 2860, y: 600, width: 700, height: 270, ...lit }),
        peak({ x: 3650, y: 640, width: 800, height: 340, ...lit }),
        peak({ x: 3250, y: 660, width: 1000, height: 480, ...lit }),
        repeat(9, (i, t) => haze({ x: 2750 + 1050 * t, y: 430 + 50 * Math.sin(i * 2.1), radius: 240, radiusY: 34,
            color: LIGHT, opacity: 0.6 })),
        temple(3235, 250, 120)[1],
        scenery(),
        rect(0, height - 160, width, 160, { fill: linear([[0, '#200E1C', 0], [1, '#200E1C', 0.7]]) })),
        { density: 0.8 }),
};
