// The backdrops of the scenes around a run, and the panels that lead into one.
import { arch, clip, dial, haze, landscape, linear, path, plate, rays, rect, repeat, stroked, svg } from '#art';
import { actor, babel, landmark, looming, realms, ripples, vista, wanderer, width } from './scenery.mjs';

/** A view through an arch, dark at its foot for a caption. */
function panel(realm, options) {
    const size = { width: 560, height: 800 };
    const outline = arch(6, 6, 548, 788, 190);
    const view = landscape({ ...size, realm, horizon: 440, framed: false, light: [0.5, 0.22], ...options });
    const foot = rect(0, 440, 560, 360, { fill: linear([[0, '#120E16', 0], [0.35, '#120E16', 0.9], [1, '#120E16', 1]]) });
    return svg(560, 800, [clip(path(outline), view, foot), plate(outline, { fill: 'none', line: 6 }), path(arch(22, 22, 516, 756, 178), stroked('#D2A04A', 1.5, 0.5))]);
}

const chapter = (realm, boss, color) => panel(realm, { light: false, far: looming(boss, 290, 470, 0.66, color) });

export default {
    journey_new: panel('dusk', { light: [0.68, 0.27], near: actor('duskwalker', 260, 500, 0.8) }),
    journey_chapter_1: chapter('north', 'fenrir', '#B9D6C6'),
    journey_chapter_2: chapter('greece', 'kronos', '#F2C078'),
    journey_chapter_3: chapter('judgment', 'abaddon', '#FFB060'),
    journey_panel_glow: svg(680, 920, repeat(14, (i) => path(arch(66, 66, 548, 788, 190), stroked('#FFD27A', 8 + 8 * i, 0.055))), { density: 0.5 }),

    journey_crossing: vista({
        realm: realms.crossing, seed: 'crossing', horizon: 620, light: [0.27, 0.2],
        near: [
            rect(0, 622, width, 150, { fill: linear([[0, '#6C78A8'], [0.6, '#282C54'], [1, '#181A38', 0]]) }),
            ripples(680, 626, 120, '#DCE8FF'),
            landmark('drakkar', 2050, 690, 170, '#14162E'),
            landmark('rune-stone', 330, 830, 230, '#0E1024'),
            landmark('menhir', 2230, 840, 280, '#0E1024'),
        ].join(''),
    }),
    journey_rest: vista({
        realm: 'dusk', seed: 'rest', horizon: 680, light: [0.735, 0.44],
        middle: landmark('dolmen', 2170, 690, 170, '#40284A'),
    }),
    journey_dawn: vista({
        realm: realms.dawn, seed: 'dawn', horizon: 760, light: [0.6, 0.5],
        far: rays({ x: 1512, y: 540, radius: 1400, count: 22, color: '#FFFCE8', opacity: 0.22 }),
        middle: landmark('viking-church', 1130, 745, 150, '#6C6490') + landmark('greek-temple', 1760, 745, 150, '#6C6490') + babel(2010, 745, 0.5, ['#9888AC', '#5C5884']),
        near: wanderer(640, 860, 0.85, realms.dawn),
    }),
    journey_stars: vista({
        realm: { ...realms.crossing, sky: ['#0C081C', '#24164C', '#4C2870', '#A0609C'], fog: '#A070C8' },
        seed: 'arcana', horizon: 900, light: false,
        far: haze({ x: 1260, y: 470, radius: 800, color: '#A070C8', opacity: 0.3 }) + [330, 470, 700].map((radius) => dial({ x: 1260, y: 470, radius, opacity: 0.16, line: 2 })).join(''),
    }),
};
