// White shapes for particle systems to tint. Those that point do so to the right.
import { blur, circle, ellipse, group, haze, path, place, radial, repeat, rough, sparkle, stroked, svg } from '#art';

const WHITE = '#FFFFFF';
const soft = radial([
    [0, WHITE, 1],
    [0.45, WHITE, 0.8],
    [1, WHITE, 0],
]);
const square = (size, content, options) => svg(size, size, place({ x: size / 2, y: size / 2 }, content), options);

export default {
    particle_dot: square(32, circle(0, 0, 15, { fill: soft })),
    particle_glow: square(128, haze({ x: 0, y: 0, radius: 63, color: WHITE, opacity: 1 })),
    particle_star: square(96, [haze({ x: 0, y: 0, radius: 30, color: WHITE }), sparkle({ x: 0, y: 0, radius: 46 })]),
    particle_spark: svg(96, 16, path('M1 8L74 2Q95 4 95 8T74 14Z', { fill: soft })),
    particle_ring: square(256, [
        circle(0, 0, 126, {
            fill: radial([
                [0.6, WHITE, 0],
                [0.92, WHITE, 0.45],
                [1, WHITE, 0],
            ]),
        }),
        circle(0, 0, 116, stroked(WHITE, 4)),
    ]),
    particle_smoke: square(128, group({ filter: blur(5) }, circle(0, 0, 44, { fill: soft, filter: rough(26, 0.035) }))),
    particle_flame: svg(
        48,
        72,
        path('M24 68C2 66 2 42 14 28Q22 18 22 3C34 18 44 34 43 48Q42 66 24 68Z', { fill: soft }),
    ),
    particle_flake: square(
        48,
        repeat(6, (i) => place({ rotate: i * 60 }, path('M0 0V-21M-6-18L0-12L6-18', stroked(WHITE, 2.5)))),
    ),
    particle_shard: svg(48, 24, [
        path('M1 12L16 2L47 12Z', { fill: WHITE }),
        path('M1 12L18 22L47 12Z', { fill: '#B8B8B8' }),
    ]),
    particle_leaf: svg(48, 24, [
        path('M1 12Q22-7 47 12Q22 31 1 12Z', { fill: WHITE }),
        path('M2 12H42', stroked('#A0A0A0', 1.5)),
    ]),
    particle_drop: svg(40, 20, [path('M1 10L28 2V18Z', { fill: WHITE }), ellipse(30, 10, 9, 8, { fill: WHITE })]),
};
