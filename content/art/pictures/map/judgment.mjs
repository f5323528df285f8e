// The Last Judgment: the tower under a black sun, and a burning city on the way to the gate of night.
import {
    clouds, curve, ellipse, fog, glow, grain, group, grove, haze, linear, mix, palette, path, place, random, rays,
    realms,
    rect, repeat, ruin, sky, skyline, stars, stroked, sun, svg, vignette,
} from '#art';
import { judgment } from './roads.mjs';
import {
    BLEED, SCREEN, backToFront, boulder, clearOf, landmark, range, rimLit, road, smoke, swells, wayThrough, woods,
} from './terrain.mjs';

const { width, height } = SCREEN;
const HORIZON = 440;
const TOWER = [700, 610];
const { fog: EMBER, light: FLAME } = realms.judgment;
const [SOOT, BONE] = [['#4A1A1A', '#240C10', '#0E0608'], ['#F0C8A0', '#A86C54', '#4A1A1A']];

/** The tower of Babel: ramps of lit arches, each narrower than the last, and a crane on the unfinished top. */
function tower(x, y) {
    const tier = i => {
        const [half, foot] = [215 - 26 * i, -60 * i];
        const count = 13 - i;
        const arch = (k, t) => {
            const across = Math.sin((t - 0.5) * 2.5);
            const wide = 9 * Math.cos((t - 0.5) * 2.2);
            return path(`M${across * half * 0.92 - wide} ${foot - 8 - across * 7 + wide}v-24q${wide}-15 ${2 * wide} 0v24Z`,
                { fill: (k * 5 + i * 3) % 4 ? '#1A080C' : '#FFC060' });
        };
        return path(`M${-half} ${foot + 8}Q0 ${foot + 30} ${half} ${foot - 8}L${half - 10} ${foot - 68}Q0 ${foot - 76} ${10 - half} ${foot - 52}Z`,
            { fill: linear([[0, '#2C0E12'], [0.6, '#6C2820'], [1, '#D87040']], { x2: 1, y2: 0 }) }) +
            path(`M${10 - half} ${foot - 52}Q0 ${foot - 34} ${half - 10} ${foot - 68}`, stroked(FLAME, 3, 0.6)) +
                repeat(count, arch);
    };
    return [y, place({ x, y }, haze({ x: 0, y: 10, radius: 340, radiusY: 60, color: '#000000', opacity: 0.8 }),
        repeat(7, tier),
        path('M-30-420v-34M-6-424v-50M24-426v-28M-40-440h70M-6-470l62-14v30', stroked('#1A080C', 4)))];
}

/** A crack in the ground with fire in it. */
function fissure(x, y, length) {
    const r = random(x + y);
    const line = curve(Array.from({ length: 9 }, (_, i) => [x + (length * i) / 8, y + r(-16, 16) + i * 4]));
    return group({ filter: glow(EMBER, 12, 1) }, path(line, stroked(EMBER, 7)), path(line, stroked('#FFE0A0', 2)));
}

const onPicture = id => [judgment.slots[id][0] + BLEED, judgment.slots[id][1]];
const ways = [judgment.road, ...judgment.trails].map(stops => wayThrough(stops.map(onPicture), 0));
const offRoad = clearOf(ways, 125);
const field = { y: HORIZON + 10, width, height: height - HORIZON + 40, allowed: (x, y) =>
    offRoad(x, y) && Math.hypot(x - TOWER[0], y - TOWER[1]) > 240 };
const nearness = y => Math.min(1, (y - HORIZON) / (height - HORIZON));

export default {
    Map_Judgment: svg(width, height, group({ filter: grain(0.4) },
        sky({ width, height, horizon: HORIZON, realm: 'judgment' }),
        rays({ x: 1640, y: 250, radius: 1100, count: 22, color: FLAME, opacity: 0.14 }),
        sun({ x: 1640, y: 250, radius: 88, color: FLAME, fill: palette.ink }),
        clouds({ seed: 3, width, y: 90, depth: 260, color: '#14080C', count: 20, opacity: 0.6 }),
        [[1080, 190], [2080, 240], [380, 230]].map(([x, y]) =>
            path(`M${x} ${y}l130-120l-124 126Z`, { fill: linear([[0, FLAME, 0], [1, '#FFE0A0', 1]]) })),
        range({ seed: 'ash', width, y: HORIZON, height: 170, count: 9, lit: '#8E3020', shade: '#4A1418',
            foot: '#D0502A' }),
        grove({ seed: 1, width, line: skyline({ y: HORIZON + 4, rise: 8 }), count: 130, height: 86, color: '#6C2018',
            draw: ruin }),
        [240, 1020, 1420, 2200].map(x => smoke({ x, y: HORIZON, height: 330, color: '#14080C', opacity: 0.7 })),
        swells({ seed: 'ash', top: HORIZON, far: '#8E3420', near: '#2C1014', rim: FLAME }),
        fog({ seed: 2, width, y: HORIZON + 10, depth: 130, color: EMBER, opacity: 0.4 }),
        [[120, 760, 380], [1500, 980, 520], [1960, 840, 420], [1560, 500, 260], [640, 1010, 360]].map(at =>
            fissure(...at)),
        ways.map(way => road(way, { width: 54, color: '#C87850', edge: '#14080C', opacity: 0.42 })),
        ellipse(1920, 690, 190, 56, { fill: '#14080C', opacity: 0.6 }),
        backToFront([tower(...TOWER)],
            woods({ ...field, seed: 'city', count: 330, cover: 0.1 }, (x, y, r) =>
                (r() < 0.25 ? haze({ x, y: y - 20, radius: 70, color: FLAME, opacity: 0.6 }) : '') +
                rimLit(ruin, { x, y, height: (70 + 120 * nearness(y)) * r(0.6, 1.15),
                    color: mix('#561A18', '#12070A', nearness(y) ** 0.6), rim: '#D8683A' })),
            woods({ ...field, seed: 'rubble', count: 240, cover: 0.5 }, (x, y, r) =>
                boulder({ x, y, size: r(6, 24), color: '#240C10', rim: EMBER })),
            [['medieval-village-01', 1380, 480, 150, SOOT, FLAME], ['triple-skulls', 1570, 650, 96, BONE],
                ['church', 1430, 930, 190, SOOT, FLAME],
                ['camping-tent', 560, 800, 120, SOOT, FLAME]].map(([icon, x, y, size, tone, lamp]) =>
                    landmark(icon, { x, y, size, tone, lamp, rim: FLAME }))),
        stars({ seed: 9, y: 200, width, height: 880, color: FLAME, count: 120 }),
        rect(0, height - 120, width, 120, { fill: linear([[0, '#0E0608', 0], [1, '#0E0608', 0.8]]) }),
        vignette({ width, height, opacity: 0.55 }))),
};
