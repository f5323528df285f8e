// The backdrop of windows that fill the screen: a colonnade open to the dusk.
import { astrolabe, at, line, linear, mirrored, sheet } from '../sprites/kit/gilding.mjs';

/** Evenly scattered numbers from 0 to 1. */
const scatter = (i, step) => (i * step) % 1;

const stars = Array.from({ length: 220 }, (_, i) => `<circle cx="${scatter(i * i, 0.7548777) * 2520}"
    cy="${scatter(i, 0.5698403) * 700}" r="${0.7 + scatter(i, 0.31) * 1.2}" fill="#F3E6C4" opacity="${0.1 + scatter(i, 0.618) * 0.5}"/>`);

function ridge(base, height, phase, fill) {
    const points = Array.from({ length: 64 }, (_, i) => {
        const valley = 0.35 + Math.abs(i - 31.5) / 32;
        const peaks = 1.2 + Math.sin(i * 0.43 + phase) * 0.6 + Math.sin(i * 1.3 + phase * 3) * 0.22 + scatter(i * i, 0.618) * 0.2;
        return `L${i * 40} ${base - height * valley * peaks}`;
    });
    return `<path d="M0 1080${points.join('')}V1080z" fill="${fill}"/>`;
}

const mist = (y, opacity) => `<ellipse cx="1260" cy="${y}" rx="1500" ry="90" fill="url(#dusk)" opacity="${opacity}"/>`;

const column = (x) => at(x, 0, `<path d="M-76 200H76V228L52 262V980L72 1004V1040H86V1080H-86V1040H-72V1004L-52 980V262L-76 228z" fill="#0E0A13"/>
    ${line('M-30 280V965M0 280V965M30 280V965', '#2A1C2C', 5)}${line('M-52 264V980', '#A0583C', 2, 0.5)}
    ${line('M-76 228H76M-52 262H52M-52 980H52M-72 1004H72', '#D2A04A', 2, 0.4)}`);

const arches = 'M0 14C400 14 760 40 850 200H1002C1030 110 1140 70 1260 66';

export default {
    kit_backdrop: sheet(2520, 1080, `${linear('sky', '#0C0A1A', '#1A142E', '#2E1A3A', '#5A2840', '#8A4440')}
        <radialGradient id="dusk"><stop stop-color="#F2A060"/><stop offset="1" stop-color="#C05848" stop-opacity="0"/></radialGradient>
        <g filter="url(#paper)"><rect width="2520" height="1080" fill="url(#sky)"/>${stars.join('')}
        <g opacity=".11" transform="translate(1260 600) scale(1.4)">${astrolabe('#E2B964')}</g>
        <ellipse cx="1260" cy="930" rx="900" ry="340" fill="url(#dusk)" opacity=".45"/>
        ${ridge(960, 130, 1, '#42203A')}${mist(950, 0.2)}${ridge(1020, 100, 4, '#2A162C')}${mist(1020, 0.12)}${ridge(1085, 70, 2.4, '#160E1C')}
        ${at(1260, 0, mirrored(`<path d="${arches}V0H-1z" fill="#0E0A13"/>${line(arches, '#D2A04A', 2.5, 0.45)}${column(926)}`))}</g>`),
};
