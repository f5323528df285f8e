// The home screen's view: the North, Greece and the Last Judgment under one sky, and the ledge it is seen from.
import {
    aurora, circle, clouds, cypress, darken, define, ellipse, fog, grain, group, grove, haze, linear, mix, palette, path,
    pine, place, polygon, random, rays, realms, rect, relief, repeat, ridge, ruin, scatter, silhouette, sky, skyline,
    stars, stroked, sun, svg,
} from '#art';

const WIDTH = 2520;
const HEIGHT = 1300;
const HORIZON = 860;
const MIDDLE = WIDTH / 2;
const { north, greece, judgment, dusk } = realms;

/** A paint that runs across the picture through one colour of each realm. */
const across = colorOf => linear([[0.24, colorOf(north)], [0.43, colorOf(greece)], [0.58, colorOf(greece)],
    [0.76, colorOf(judgment)]], { x2: 1, y2: 0 });

/** Shows content fully at `solid` and not at all at `clear`, both shares of the width. */
const fading = (solid, clear, content) => group({
    mask: define('mask', {}, rect(0, 0, WIDTH, HEIGHT,
        { fill: linear([[0, '#FFFFFF', 1], [1, '#FFFFFF', 0]], { x1: solid, x2: clear, y2: 0 }) })),
}, content);

function heavens() {
    const box = { width: WIDTH, height: HEIGHT, horizon: HORIZON };
    return [
        sky({ ...box, colors: ['#0C0A1C', '#1C1434', '#4A2850', '#B8545C', '#FAC880'] }),
        fading(0.2, 0.45, sky({ ...box, colors: ['#070B1C', ...north.sky] })),
        fading(0.8, 0.56, sky({ ...box, colors: ['#0C060C', ...judgment.sky] })),
        stars({ seed: 'home', width: WIDTH, height: 560, count: 420, color: dusk.light }),
        fading(0.24, 0.42, aurora({ seed: 'home 3', width: WIDTH * 0.5, y: 150, depth: 260 })),
        rays({ x: MIDDLE, y: 790, radius: 900, count: 26, color: greece.light, opacity: 0.1 }),
        sun({ x: 560, y: 520, radius: 46, color: north.light }),
        sun({ x: 1985, y: 450, radius: 62, color: judgment.light, fill: palette.ink }),
        sun({ x: MIDDLE, y: 775, radius: 112, color: greece.light }),
        place({ x: 850 }, clouds({ seed: 'gold', width: 900, y: 590, depth: 210, color: greece.fog, opacity: 0.5 })),
        place({ x: 1650 }, clouds({ seed: 'soot', width: 900, y: 400, depth: 300, color: '#2C0E12', opacity: 0.7 })),
    ];
}

function sea() {
    const r = random('glitter');
    const glint = (_, t) => ellipse(MIDDLE + r(-1, 1) * r(20, 110 + 200 * t), HORIZON + 4 + 260 * t * t,
        r(14, 60) * (0.6 + t), 1 + 2 * t, { fill: greece.light, opacity: r(0.3, 0.9) * (1 - 0.6 * t) });
    return [
        rect(0, HORIZON, WIDTH, HEIGHT - HORIZON, { fill: linear(['#E89A6C', '#8A4058', '#3A1E3C', '#1C1228']) }),
        haze({ x: MIDDLE, y: HORIZON + 30, radius: 420, radiusY: 190, color: greece.fog, opacity: 0.6 }),
        repeat(130, glint),
    ];
}

/** Land that climbs from the sea on both sides, leaving a strait of half-width `gap`. */
function shores({ seed, foot, gap, climb, rise, jag }) {
    const rough = skyline({ seed, y: 0, rise, span: 300, jag });
    const inland = x => Math.max(0, Math.abs(x - MIDDLE) - gap);
    return x => foot - (climb - rough(x)) * (1 - Math.exp(-inland(x) / 260));
}

function land(line, foot, colorOf) {
    const crest = Array.from({ length: WIDTH / 6 + 1 }, (_, i) => [i * 6, line(i * 6)]);
    const shore = Array.from({ length: 41 }, (_, i) => [WIDTH * (1 - i / 40), foot + 1.2 * Math.max(0, foot - line(WIDTH * (1 - i / 40)))]);
    return group({ filter: relief({ dx: 0, dy: -2, light: dusk.light, strength: 0.3 }) },
        polygon([...crest, ...shore], { fill: across(colorOf) }));
}

function temple({ x, y, color }) {
    const column = i => rect(-84 + i * 26, -86, 12, 76);
    return place({ x, y, fill: color }, polygon([[-104, -4], [104, -4], [104, 70], [-150, 70], [-122, 36]]), rect(-95, -12, 190, 10), repeat(7, column),
        rect(-94, -99, 188, 14), polygon([[-102, -101], [0, -136], [102, -101]]));
}

function tower({ x, y, color }) {
    const storey = i => {
        const [half, base, top] = [150 - i * 17, -i * 54, -i * 54 - 58];
        const count = 8 - i;
        const opening = (n, t) => path(`M${(half - 30) * (2 * t - 1) - 4} ${base - 14 - 10 * t}v-16q4-9 8 0v16Z`,
            { fill: judgment.light, opacity: (n * 7 + i * 3) % 4 ? 0.75 : 0.15 });
        return polygon([[-half, base + 12], [-half + 9, top + 8], [half - 9, top - 8], [half, base + 12]], { fill: color }) +
            path(`M${-half + 5} ${top + 8}L${half - 5} ${top - 8}`, stroked(judgment.fog, 2, 0.45)) + repeat(count, opening);
    };
    return place({ x, y }, polygon([[-34, -370], [-30, -440], [-14, -418], [-4, -452], [10, -410], [26, -424], [32, -370]],
        { fill: color }), repeat(7, i => storey(6 - i)));
}

function realmsAtDusk() {
    const far = shores({ seed: 'far 2', foot: HORIZON + 2, gap: 210, climb: 150, rise: 150, jag: 0.95 });
    const middle = shores({ seed: 'middle', foot: HORIZON + 50, gap: 230, climb: 105, rise: 50, jag: 0.5 });
    const near = shores({ seed: 'near', foot: HORIZON + 170, gap: 260, climb: 120, rise: 40, jag: 0.2 });
    const mist = (y, opacity) => [
        fading(0.2, 0.44, fog({ seed: y, width: WIDTH, y, depth: 150, color: north.fog, opacity })),
        fading(0.8, 0.56, fog({ seed: -y, width: WIDTH, y, depth: 150, color: judgment.fog, opacity })),
    ];
    const wood = (line, x, width, count, height, color, draw) => grove({ seed: x + height, x, width, line, count, height, color, draw });
    return [
        land(far, HORIZON + 2, realm => mix(realm.land[0], realm.sky[1], 0.45)),
        mist(HORIZON - 40, 0.4),
        tower({ x: 2060, y: middle(2060) + 30, color: judgment.land[2] }),
        temple({ x: 1610, y: middle(1610) - 14, color: '#7E3C48' }),
        silhouette('viking-church', { x: 690, y: middle(690) - 72, size: 190, fill: '#35566A' }),
        land(middle, HORIZON + 50, realm => realm.land[1]),
        wood(middle, 0, 560, 32, 84, north.land[1], pine),
        wood(middle, 830, 110, 8, 54, '#5C4C60', pine),
        wood(middle, 1735, 20, 4, 70, '#662A32', cypress),
        wood(middle, 2200, 320, 12, 120, judgment.land[1], ruin),
        silhouette('drakkar', { x: 1090, y: HORIZON + 46, size: 66, fill: greece.land[2] }),
        mist(HORIZON + 50, 0.3),
        land(near, HORIZON + 170, realm => realm.land[2]),
        wood(near, 0, 700, 28, 150, north.land[2], pine),
        wood(near, 1640, 120, 4, 130, '#421C2A', cypress),
        wood(near, 1900, 620, 12, 130, judgment.land[2], ruin),
        mist(HORIZON + 190, 0.16),
    ];
}

function ledge() {
    const height = 900;
    const bumps = skyline({ seed: 'ledge', y: 0, rise: 16, span: 170, jag: 0.5 });
    const line = x => 610 + bumps(x) - 70 * Math.exp(-(((x - 860) / 130) ** 2)) - 26 * Math.exp(-(((x - MIDDLE) / 260) ** 4));
    const night = darken(dusk.land[3], 0.3);
    const tuft = (x, _, r) => repeat(5, () => path(`M${x + r(-9, 9)} ${line(x) + 6}q${r(-4, 4)} -16 ${r(-16, 16)} ${-r(16, 38)}`,
        stroked('#241830', 2.5)));
    const flagstone = (i, t) => {
        const r = random(i);
        return ellipse(MIDDLE + r(-40, 40) * (0.4 + t), 640 + 250 * t ** 1.4, 70 + 120 * t, 5 + 12 * t,
            { fill: greece.fog, opacity: 0.2 - 0.14 * t });
    };
    return svg(WIDTH, height, group({ filter: grain(0.4) },
        scatter({ seed: 'grass', count: 90, width: WIDTH, height: 1 }, tuft),
        ridge({ width: WIDTH, bottom: height, line, color: '#261A32', foot: night, rim: dusk.light }),
        haze({ x: MIDDLE, y: 690, radius: 620, radiusY: 90, color: '#E08858', opacity: 0.3 }),
        repeat(8, flagstone),
        [[60, 860], [210, 700], [335, 520]].map(([x, tall]) => pine({ x, y: 860, height: tall, color: '#0A0C18' })),
        [[2460, 800], [2330, 560]].map(([x, tall]) => ruin({ x, y: 860, height: tall, color: '#10080C' })),
        scatter({ seed: 'pebbles', count: 60, y: 660, width: WIDTH, height: 230 }, (x, y, r) => circle(x, y, r(1, 2.4),
            { fill: dusk.light, opacity: r(0.04, 0.2) }))));
}

export default {
    home_panorama: svg(WIDTH, HEIGHT, group({ filter: grain(0.4) }, heavens(), sea(), realmsAtDusk())),
    home_ledge: ledge(),
};
