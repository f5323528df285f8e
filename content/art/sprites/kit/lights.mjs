// Glows and shades. The glows are white, so that they take any colour.
import { around, at, sheet, star } from './gilding.mjs';

const halo = (id, ...opacities) => `<radialGradient id="${id}" gradientUnits="userSpaceOnUse" cx="0" cy="0" r="256">${opacities
    .map((opacity, i) => `<stop offset="${i / (opacities.length - 1)}" stop-color="#fff" stop-opacity="${opacity}"/>`)
    .join('')}</radialGradient>`;

export default {
    kit_glow: sheet(512, 512, halo('h', 1, 0.62, 0.26, 0.07, 0) + at(256, 256, '<circle r="256" fill="url(#h)"/>'),
        { density: 0.5 }),
    kit_rays: sheet(512, 512, halo('h', 1, 0.7, 0.25, 0) + at(256, 256, `<g fill="url(#h)">
        ${around(12, '<path d="M0 0L-22 -256H22z"/>')}
        <g transform="rotate(15)" opacity=".6">${around(12, '<path d="M0 0L-8 -256H8z"/>')}</g></g>`)),
    kit_glow_frame: sheet(192, 192, `<g fill="none" stroke="#fff">
        <rect x="36" y="36" width="120" height="120" rx="14" stroke-width="26" filter="url(#blur8)"/>
        <rect x="36" y="36" width="120" height="120" rx="14" stroke-width="6" filter="url(#blur2)"/></g>`, { border: 76 }),
    kit_sparkle: sheet(64, 64, at(32, 32, `<circle r="10" fill="#fff" filter="url(#blur4)"/><path d="${star(30, 3)}" fill="#fff"/>`)),
    kit_disc: sheet(128, 128, '<circle cx="64" cy="64" r="63" fill="#fff"/>'),
    kit_fade: sheet(16, 256, `<linearGradient id="f" x2="0" y2="1"><stop stop-color="#fff" stop-opacity="0"/>
        <stop offset="1" stop-color="#fff"/></linearGradient><rect width="16" height="256" fill="url(#f)"/>`),
    kit_shade: sheet(480, 270, `<radialGradient id="v" r=".72"><stop offset=".3" stop-color="#120E16" stop-opacity=".8"/>
        <stop offset="1" stop-color="#060409" stop-opacity=".94"/></radialGradient><rect width="480" height="270" fill="url(#v)"/>`),
};
