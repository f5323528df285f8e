// The icons that every screen shares, 128 px square.
import { iconPaths } from '#art';
import { around, at, circle, ink, line, linear, radial, sheet, star } from './gilding.mjs';

const tones = {
    ivory: ['#FFF8E2', '#E0C084'],
    gold: ['#FFF0BC', '#E2B058', '#A86C28'],
    red: ['#FFB08C', '#E0583E', '#9A2428'],
    blue: ['#D4F0FF', '#5CAAD8', '#2C5C98'],
    violet: ['#EED8FF', '#B080DC', '#6A3CA0'],
    green: ['#DCF8C0', '#7CC070', '#347848'],
};

const icon = (body) => sheet(128, 128, at(64, 64, body));

const inked = (d, paint, width = 9) =>
    `<path d="${d}" fill="${paint}" stroke="${ink}" stroke-width="${width}" stroke-linejoin="round" paint-order="stroke"/>`;

/** A shape of our own, about 100 px across, centred on the origin. */
const sign = (d, tone = 'ivory') => icon(linear('tone', ...tones[tone]) + inked(d, 'url(#tone)'));

/** A figure of the icon set. */
const figure = (name, tone = 'ivory') => icon(`${linear('tone', ...tones[tone])}
    <g transform="scale(.222) translate(-256 -256)">${inked(iconPaths(name).join(''), 'url(#tone)', 40)}</g>`);

const glint = (x, y, r) => at(x, y, `<path d="${star(r, r / 9)}" fill="#fff"/>`);

const coin = () => icon(`${radial('face', '#FFE9A0', '#E0A83E', '#A86820')}${inked(circle(52), 'url(#bright)')}
    <circle r="42" fill="url(#face)" stroke="#8A5A22" stroke-width="3"/>
    <g fill="#8A5A22">${around(12, '<path d="M-4.5 -20L0 -36L4.5 -20z"/>')}</g>
    <circle r="15" fill="#FFF0BC" stroke="#8A5A22" stroke-width="3.5"/>${glint(-32, -34, 17)}`);

const crystal = () => icon(`${inked('M0 -57L36 -24L30 26L0 57L-30 26L-36 -24z', '#8A58D0')}
    <path d="M0 -57L-36 -24L-14 -14z" fill="#F0DCFF"/><path d="M0 -57L14 -14H-14z" fill="#D4B0FA"/>
    <path d="M0 -57L36 -24L14 -14z" fill="#A878E4"/><path d="M-36 -24L-14 -14L-11 24L0 57L-30 26z" fill="#B488EC"/>
    <path d="M36 -24L14 -14L11 24L0 57L30 26z" fill="#54309C"/><path d="M-11 24H11L0 57z" fill="#7FD8F0"/>${glint(-18, -24, 18)}`);

const hourglass = () => icon(`${inked('M-25 -44C-27 -14 -6 -10 -6 0S-27 14 -25 44H25C27 14 6 10 6 0S27 -14 25 -44z', '#2A5470')}
    <path d="M-19 -24H19C14 -13 3 -9 1.5 0V24C8 28 20 32 22 44H-22C-20 32 -8 28 -1.5 24V0C-3 -9 -14 -13 -19 -24z" fill="#8CECF0"/>
    ${line('M-18 -39Q-18 -31 -15 -26', '#fff', 3, 0.8)}${inked('M-35 -44h5v88h-5zM30 -44h5v88h-5z', 'url(#bright)', 6)}
    ${inked('M-40 -55h80v12h-80z', 'url(#bright)', 8)}${inked('M-40 43h80v12h-80z', 'url(#bright)', 8)}`);

const heart = () => icon(`${radial('face', '#FF8C6C', '#D0383A', '#7A1424')}
    ${inked('M0 50C-22 30 -52 10 -52 -18C-52 -50 -12 -56 0 -26C12 -56 52 -50 52 -18C52 10 22 30 0 50z', 'url(#face)')}
    ${line('M-40 -18Q-39 -33 -25 -34', '#FFE0C8', 6, 0.85)}`);

const energy = () => icon(`${radial('face', '#9CF4F4', '#38A0CC', '#14508A')}${inked(circle(52), 'url(#bright)')}
    <circle r="45" fill="url(#face)" stroke="${ink}" stroke-width="2"/>${inked(star(36, 6), '#F2FFFF', 4)}`);

const chevron = 'M22 -48L34 -36L4 0L34 36L22 48L-34 0z';

export default {
    icon_gold: coin(),
    icon_crystal: crystal(),
    icon_hourglass: hourglass(),
    icon_heart: heart(),
    icon_energy: energy(),

    icon_close: sign('M0 -12L30 -42L44 -44L42 -30L12 0L42 30L44 44L30 42L0 12L-30 42L-44 44L-42 30L-12 0L-42 -30L-44 -44L-30 -42z'),
    icon_back: sign('M-52 -6L-8 -46V-21C32 -21 54 4 48 46C38 20 20 10 -8 10V34z'),
    icon_left: sign(chevron),
    icon_right: icon(`<g transform="scale(-1 1)">${inked(chevron, 'url(#ivory)')}</g>`),
    icon_down: icon(`<g transform="rotate(-90)">${inked(chevron, 'url(#ivory)')}</g>`),
    icon_arrow: sign('M54 0L6 -42L14 -14L-52 -8V8L14 14L6 42z', 'gold'),
    icon_check: sign('M-50 4L-35 -11L-14 14L40 -44L52 -34L-12 46z', 'green'),
    icon_plus: sign('M-10 -46H10V-10H46V10H10V46H-10V10H-46V-10H-10z'),
    icon_minus: sign('M-46 -10H46V10H-46z'),
    icon_pause: sign('M-34 -44h24v88h-24zM10 -44h24v88h-24z'),
    icon_play: sign('M-30 -46L48 0L-30 46z'),
    icon_skip: sign('M-50 -38L-4 -4V-38L40 -5V-38H52V38H40V5L-4 38V4L-50 38z'),
    icon_star: sign('M0 -52L14 -17L52 -14L23 11L32 48L0 28L-32 48L-23 11L-52 -14L-14 -17z', 'gold'),

    icon_attack: figure('crossed-swords', 'red'),
    icon_block: figure('shield', 'blue'),
    icon_experience: figure('laurels', 'green'),
    icon_tarot: figure('crystal-ball', 'violet'),
    icon_artifact: figure('gem-pendant', 'gold'),
    icon_chest: figure('locked-chest', 'gold'),
    icon_key: figure('key', 'gold'),
    icon_crown: figure('crown', 'gold'),
    icon_deck: figure('card-draw'),
    icon_discard: figure('card-discard'),
    icon_cards: figure('poker-hand'),
    icon_upgrade: figure('anvil-impact'),
    icon_remove: figure('card-burn'),
    icon_refresh: figure('cycle'),
    icon_lock: figure('padlock'),
    icon_skull: figure('death-skull'),
    icon_hero: figure('hood'),
    icon_map: figure('treasure-map'),
    icon_book: figure('open-book'),
    icon_quill: figure('quill-ink'),
    icon_look: figure('magnifying-glass'),
    icon_settings: figure('cog'),
    icon_mail: figure('envelope'),
    icon_gift: figure('present'),
    icon_video: figure('film-projector'),
    icon_sound: figure('speaker'),
    icon_music: figure('lyre'),
    icon_language: figure('world'),
    icon_talk: figure('chat-bubble'),
    icon_exit: figure('exit-door'),
};
