// The North: four screens, one above the other, from the fjord to the foot of the world tree.
import {
    aurora, circle, curve, fog, grain, group, grove, haze, linear, mix, path, pictures, pine, place, random, realms,
    rect, repeat, skyline, sky, stars, stroked, sun, svg, vignette,
} from '#art';
import { north } from './roads.mjs';
import {
    BLEED, SCREEN, backToFront, boulder, clearOf, glints, landmark, range, rimLit, road, swells, wayThrough, woods,
} from './terrain.mjs';

const { width, height } = SCREEN;
const HORIZON = 430;
const { fog: MIST, light: MOON } = realms.north;
const [TIMBER, STONE, BONE] = [['#2C4658', '#16263A', '#0B1422'], ['#7C98A8', '#40586C', '#1E3044'],
    ['#E4EEE4', '#9CB8BC', '#587888']];
const [FIRE, RUNE] = ['#FFB458', '#6FE0E8'];

const water = (shore, colors) =>
    path(curve(shore, true), { fill: linear(colors), stroke: '#D8ECE8', strokeWidth: 5, strokeOpacity: 0.55 });

/** A bough that forks until it is a twig. */
function bough(r, x, y, angle, length, girth) {
    if (girth < 1.6) return circle(x, y, r(2, 5), { fill: '#B8FFD8', opacity: r(0, 0.8) });
    const [tx, ty] = [x + Math.sin(angle) * length * 1.35, y - Math.cos(angle) * length * 0.62];
    return path(`M${x} ${y}Q${(x + tx) / 2 + r(-0.2, 0.2) * length} ${(y + ty) / 2 + r(-0.2, 0.2) * length} ${tx} ${ty}`, stroked('#12283A', girth)) +
        [-1, 1].map(side => bough(r, tx, ty, angle + side * r(0.2, 0.62), length * r(0.66, 0.84),
            girth * 0.62)).join('');
}

function worldTree(x, y) {
    const r = random('ash');
    return haze({ x, y: y - 260, radius: 800, radiusY: 380, color: '#58E8A8', opacity: 0.5 }) +
        [-1.25, -0.7, -0.2, 0.25, 0.75, 1.25].map(angle => bough(r, x + angle * 40, y - 190, angle, 150, 44)).join('') +
        place({ x, y },
            path('M-300 30Q-110 0-85-90T-80-210H80Q60-160 85-90T300 30Z',
                { fill: linear([[0, '#12283A'], [1, '#24485A']]) }),
            repeat(7, (i, t) => path(`M${110 * t - 55}-190Q${70 * t - 35}-40 ${380 * t - 190} 20`,
                stroked('#7CF0C0', 2, 0.3))));
}

/** Each screen's own scenery. Coordinates are those of the picture, which starts `BLEED` left of the screen. */
const screens = {
    Map_North1: {
        moon: [640, 200], lights: ['#58E8A8', '#48B8D8'], cover: 0.1, ends: [[240, 1140], [2300, 460]],
        isLand: (x, y) => x > 1300 - (y - 420) * 1.6,
        ground: () => water([[-200, 432], [500, 430], [1150, 436], [1010, 500], [800, 560], [700, 650], [470, 720],
            [330, 860], [60, 960], [-200, 900]],
            ['#9CC8C4', '#2C6078', '#10283E']) +
            glints({ seed: 1, x: 380, y: 425, width: 520, height: 250, count: 90, color: MOON }),
        landmarks: [
            ['drakkar', 470, 660, 210, TIMBER], ['drakkar', 800, 490, 80, TIMBER],
            ['viking-longhouse', 1300, 590, 170, TIMBER, FIRE], ['viking-longhouse', 1480, 545, 120, TIMBER, FIRE],
            ['watchtower', 1620, 540, 130, TIMBER, FIRE], ['obelisk', 2070, 690, 130, STONE, RUNE],
            ['campfire', 1150, 930, 80, TIMBER, FIRE],
        ],
    },
    Map_North2: {
        moon: [1760, 190], lights: ['#48D8B8', '#6890E8'], cover: 0.55, ends: [[-380, 700], [2300, 500]],
        landmarks: [
            ['viking-church', 1290, 520, 270, TIMBER, FIRE], ['dolmen', 860, 520, 120, STONE, RUNE],
            ['deer', 1650, 880, 110, BONE], ['menhir', 560, 850, 120, STONE], ['hut', 1800, 540, 90, TIMBER, FIRE],
        ],
    },
    Map_North3: {
        moon: [1000, 170], lights: ['#9878F0', '#48B8D8'], cover: 0, ends: [[2300, 900], [-380, 480]], peaks: 360,
        isLand: (x, y) => x < 720 || x > 1330 || y > 720,
        ground: () => water([[760, 560], [900, 490], [1180, 500], [1290, 580], [1300, 670], [1060, 715], [820, 670]],
            ['#D4F0F0', '#6CA8C8', '#3C6C98']) +
            path('M860 560l110 30 40 50 130-20 90 30M970 590l90-50 120 10M1010 640l-70 30',
                stroked('#F2FCFF', 2, 0.6)) +
            glints({ seed: 3, x: 850, y: 510, width: 320, height: 180, count: 30, color: MOON }),
        landmarks: [
            ['two-handed-sword', 1060, 630, 250, STONE, RUNE, 50], ['mammoth', 2060, 640, 190, TIMBER],
            ['dolmen', 1280, 970, 130, STONE], ['crystal-growth', 520, 900, 130, BONE, RUNE],
            ['crystal-growth', 1590, 470, 80, BONE, RUNE],
        ],
    },
    Map_North4: {
        lights: ['#E86878', '#58E8A8'], cover: 0.1, ends: [[-380, 860]],
        far: () => worldTree(1640, HORIZON + 20),
        ground: () => haze({ x: 1700, y: 690, radius: 430, radiusY: 150, color: '#D0403A', opacity: 0.55 }) +
            [[1380, 560], [2050, 570], [2100, 800], [1600, 900]].map(([x, y]) =>
                path(`M${x} ${y}Q${(x + 1700) / 2} ${(y + 700) / 2 + 30} 1700 690`,
                { ...stroked('#0B1422', 11, 0.8), strokeDasharray: [14, 15] })).join(''),
        landmarks: [
            ['menhir', 1380, 570, 130, STONE], ['obelisk', 2050, 580, 130, STONE, '#F06858'],
            ['menhir', 2100, 810, 180, STONE], ['obelisk', 1600, 930, 130, STONE, '#F06858'],
            ['raven', 1150, 640, 70, TIMBER],
        ],
    },
};

function paint(screen, name) {
    const { slots, road: stops, trails } = north[Number(name.at(-1)) - 1];
    const onPicture = ([x, y]) => [x + BLEED, y];
    const [from, to] = screen.ends;
    const main = wayThrough([from, ...stops.map(id => slots[id]), to].filter(Boolean).map(onPicture));
    const sides = trails.map(trail => wayThrough(trail.map(id => onPicture(slots[id]))));
    const offRoad = clearOf([main, ...sides], 135);
    const allowed = (x, y) => offRoad(x, y) && (screen.isLand?.(x, y) ?? true) &&
        screen.landmarks.every(([, lx, ly, size]) => Math.hypot(x - lx, y - ly - 30) > size * 0.75);
    const field = { y: HORIZON + 10, width, height: height - HORIZON + 60, allowed };
    const nearness = y => (y - HORIZON) / (height - HORIZON);
    const treeLine = skyline({ seed: name, y: HORIZON + 6, rise: 10 });

    return svg(width, height, group({ filter: grain(0.35) },
        sky({ width, height, horizon: HORIZON, realm: 'north' }),
        stars({ seed: name, width, height: HORIZON - 100, color: MOON, count: 260 }),
        aurora({ seed: name, width, y: 20, depth: 200, colors: screen.lights }),
        screen.moon && sun({ x: screen.moon[0], y: screen.moon[1], radius: 62, color: MOON }),
        range({ seed: name, width, y: HORIZON, height: screen.peaks ?? 250, count: 9, lit: '#D4E8E0', shade: '#3E6C88',
            foot: '#86B0B0' }),
        fog({ seed: name, width, y: HORIZON - 40, depth: 130, color: MIST, opacity: 0.4 }),
        range({ seed: `${name} near`, width, y: HORIZON + 14, height: 130, count: 8, lit: '#7CA8B0', shade: '#24485E',
            foot: '#5C8C98' }),
        screen.far?.(),
        swells({ seed: name, top: HORIZON, far: '#8CB8BC', near: '#2C5070', rim: MOON }),
        grove({ seed: name, width, line: treeLine, count: 150, height: 44, color: '#38647A' }),
        fog({ seed: `${name} low`, width, y: HORIZON + 20, depth: 110, color: MIST, opacity: 0.3 }),
        screen.ground?.(),
        sides.map(way => road(way, { width: 34, color: '#A8C8CC', edge: '#24405A', opacity: 0.3 })),
        road(main, { color: '#C4DCD8', edge: '#24405A', opacity: 0.6 }),
        backToFront(
            woods({ ...field, seed: name, count: 900, cover: screen.cover }, (x, y, r) => rimLit(pine, {
                x, y, height: (52 + 130 * nearness(y)) * r(0.7, 1.15),
                color: mix('#2C566C', '#0A1626', Math.min(1, nearness(y) * 1.4)),
                rim: mix('#C8E4DC', '#5C8CA4', Math.min(1, nearness(y))),
            })),
            woods({ ...field, seed: `${name} rocks`, count: 90, cover: 0.4 }, (x, y, r) =>
                boulder({ x, y, size: (8 + 26 * nearness(y)) * r(0.5, 1.2), color: '#24405A', rim: '#C8E4DC' })),
            screen.landmarks.map(([icon, x, y, size, tone, lamp, rotate]) =>
                landmark(icon, { x, y, size, tone, lamp, rotate, rim: MOON }))),
        [[130, 700], [330, 520], [2400, 720], [2230, 480]].map(([x, tall]) =>
            pine({ x, y: height + 30, height: tall, color: '#070D18' })),
        vignette({ width, height, opacity: 0.5, color: '#050914' }),
        // Each screen sinks into the night sky of the one below it.
        rect(0, height - 130, width, 130, { fill: linear([[0, '#0A1024', 0], [1, '#0A1024', 1]]) }),
        rect(0, 0, width, 60, { fill: linear([[0, '#0A1024', 1], [1, '#0A1024', 0]]) })), { density: 0.8 });
}

export default pictures(screens, paint);
