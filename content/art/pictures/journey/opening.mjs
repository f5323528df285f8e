// The pages of the opening story. The text covers the lowest quarter.
import { haze, linear, rays, rect } from '#art';
import { babel, landmark, looming, ripples, vista, wanderer, width } from './scenery.mjs';

const page = (realm, seed, { near = '', ...options }) =>
    vista({ realm, seed, horizon: 700, ...options, near: near + wanderer(760, 740, 0.72, realm) });

export default {
    opening_lantern: page('dusk', 'lantern', {
        light: [0.6, 0.42],
        far: rays({ x: 1512, y: 454, radius: 1100, color: '#FBE9B0', opacity: 0.14 }),
        middle: landmark('viking-church', 1180, 690, 190, '#4A2C4C') + landmark('greek-temple', 1720, 690, 200, '#4A2C4C') + babel(2020, 690, 0.5, ['#5C3858', '#30203C']),
    }),
    opening_wolf: page('north', 'wolf', {
        light: [0.52, 0.27],
        far: looming('fenrir', 1700, 720, 1.25, '#B9D6C6'),
        middle: landmark('viking-longhouse', 1180, 705, 150, '#244050'),
    }),
    opening_sea: page('greece', 'sea', {
        light: [0.56, 0.36],
        middle: landmark('greek-temple', 1820, 690, 380, '#5C2840'),
        near: rect(0, 700, width, 380, { fill: linear(['#B05858', '#4A1834', '#200E1C']) }) + ripples(1410, 706, 260, '#FFF0C4') + landmark('drakkar', 1240, 760, 170, '#2C1024'),
    }),
    opening_titan: page('greece', 'titan', {
        light: [0.42, 0.25],
        far: looming('kronos', 1640, 770, 1.3, '#F2C078'),
        middle: landmark('ancient-columns', 1180, 710, 170, '#5C2840') + landmark('greek-temple', 2040, 710, 200, '#5C2840'),
    }),
    opening_tower: page('judgment', 'tower', {
        light: [0.52, 0.22],
        middle: haze({ x: 1660, y: 420, radius: 520, color: '#E8642C', opacity: 0.5 }) + babel(1660, 700, 1, ['#561A18', '#1C080C']),
    }),
    opening_abyss: page('judgment', 'abyss', {
        light: [0.4, 0.2],
        far: looming('abaddon', 1640, 750, 1.25, '#FFB060'),
        near: haze({ x: 1640, y: 760, radius: 620, radiusY: 70, color: '#FFB060', opacity: 0.8 }),
    }),
};
