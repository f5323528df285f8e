// The last chapter's nights and dawns, and its tower.
import { clouds, fog, group, grove, haze, linear, mix, palette, path, place, rays, realm, rect, repeat, ridge, ruin, sky, skyline, stars, stroked, sun, svg, vignette, grain } from '#art';

const [width, height] = [2520, 1080];
const middle = width / 2;

const NIGHT = {
    sky: ['#06040C', '#140A20', '#34142C', '#70202C'],
    land: ['#441C30', '#2C1224', '#180A16', '#08040A'],
    fog: '#A03038',
};

/** A burnt city in three depths, with `light` in the sky and `landmark` before the farthest. */
function city(colors, light, landmark) {
    const quarter = (depth, y, tall) => {
        const line = skyline({ seed: `city ${depth}`, y, rise: 26, jag: 0.3 });
        const color = colors.land[depth];
        return [
            grove({ seed: depth, width, line, count: 44 - depth * 13, height: tall, color, draw: ruin }),
            ridge({ width, bottom: height, line, color }),
            fog({ seed: depth, width, y: y + 50, color: colors.fog, opacity: 0.22 }),
        ];
    };
    return svg(width, height, [
        group(
            { filter: grain(0.35) },
            sky({ width, height, horizon: 740, colors: colors.sky }),
            stars({ seed: 6, width, height: 520, count: 200, color: '#FFD0B0' }),
            light,
            clouds({ seed: 3, width, y: 200, depth: 340, color: colors.fog }),
            quarter(0, 720, 170),
            landmark,
            quarter(1, 850, 200),
            quarter(3, 1010, 300),
        ),
        vignette({ width, height, opacity: 0.65 }),
    ]);
}

function tower(x) {
    const tier = (i) => {
        const [half, y, tall] = [370 - i * 45, 880 - i * 100, 104];
        const face = linear([mix('#D87840', '#FFD090', i / 7), '#70281C', '#280C10'], { x2: 1, y2: 0 });
        const doors = 9 - i;
        return [
            path(`M${x - half} ${y}L${x - half + 14} ${y - tall - 10}L${x + half - 14} ${y - tall + 10}L${x + half} ${y + 14}Z`, { fill: face, stroke: palette.ink, strokeWidth: 4 }),
            repeat(doors, (door) => {
                const share = (door + 0.5) / doors;
                const at = x + (share - 0.5) * (half - 24) * 2;
                return path(`M${at - 15} ${y - 22 + share * 16}v-38a15 15 0 0 1 30 0v38Z`, { fill: (door + i * 2) % 3 ? '#1C080C' : '#FFC860' });
            }),
            path(`M${x - half + 6} ${y - tall - 10}L${x + half - 6} ${y - tall + 10}`, stroked('#FFC890', 6, 0.8)),
        ];
    };
    const scaffold = [
        [-56, 0, 56].map((at) => rect(x + at - 3, 96, 6, 90, { fill: palette.ink })),
        path(`M${x - 70} 124H${x + 70}M${x - 56} 178L${x} 124L${x + 56} 182M${x + 20} 124L${x + 150} 70V140`, stroked(palette.ink, 5)),
    ];
    return [scaffold, repeat(7, (i) => tier(6 - i))];
}

const blackSun = (x, y, radius) => [
    rays({ x, y, radius: 1100, count: 26, color: '#FFB060', opacity: 0.14 }),
    haze({ x, y, radius: radius * 2.4, color: '#FFB060', opacity: 0.7 }),
    sun({ x, y, radius, color: '#FFB060', fill: palette.ink }),
];

export default {
    judgment_night: city(NIGHT, sun({ x: middle, y: 300, radius: 210, color: '#C83838', fill: linear(['#D8584C', '#70141E']) })),
    judgment_dawn: city(realm('judgment'), blackSun(middle, 400, 170)),
    judgment_tower: city(realm('judgment'), blackSun(middle - 450, 330, 160), place({ y: 90 }, tower(middle - 450))),
};
