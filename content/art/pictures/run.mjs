// The tutorial's pictures in both languages, the pause window's picture and the level-up titles.
import {
    clip, ellipse, frame, glow, group, haze, icon, landscape, lettering, linear, medallion, palette, path, place,
    plate, rect, ribbon, stroked, svg,
} from '#art';
import { cast, figure } from '../fighters/cast.mjs';
import artifacts from '../items/artifacts.mjs';
import shrines from '../sprites/artifact_faces.mjs';
import hud from '../sprites/battle/hud.mjs';
import faces from '../sprites/faces.mjs';
import controls from '../sprites/kit/controls.mjs';
import icons from '../sprites/kit/icons.mjs';
import cards from './cards/hero.mjs';

const fighter = (name, x, y, scale) =>
    ellipse(x, y, 130 * scale, 18 * scale, { fill: '#000000', opacity: 0.45 }) +
    figure(cast.find(each => each.name === name), { focus: [0, 0], x, y, scale });

/** Light lettering with an ink line, centred on (x, y). */
const words = (text, x, y, size, tone = ['#FFFFFF', '#FFFBEA', palette.text]) =>
    lettering(text, { x, y: y + size * 0.36, size, tone, line: size / 14 });

/** Dark lettering for a pale ribbon. */
const inscription = (text, x, y, size) => lettering(text, { x, y: y + size * 0.36, size, tone: [palette.ink, palette.ink], line: 0 });

/** One of the game's own sprites, centred on (x, y) and `width` wide. */
function sprite(picture, x, y, width) {
    const [, across, down] = picture.match(/width="([\d.]+)" height="([\d.]+)"/);
    return place({ x, y, scale: width / across }, place({ x: -across / 2, y: -down / 2 }, picture));
}

/** The number of the note that explains what is at (x, y). */
const note = (number, x, y) => group({ filter: glow(palette.goldLight, 8, 0.9) },
    medallion({ size: 58, x, y, tone: 'gold' })) + words(String(number), x, y, 32);

const scene = (realm, content, { width = 820, height = 620, shade = 0.15 } = {}) => svg(width, height, [
    clip(rect(6, 6, width - 12, height - 12, { rx: 16 }),
        landscape({ width, height, realm }), rect(0, 0, width, height, { fill: palette.ink, opacity: shade }), content),
    frame({ width, height }),
]);

const gauge = (x, y, share, text) =>
    plate(`M${x - 125} ${y - 16}h250a16 16 0 0 1 0 32h-250a16 16 0 0 1 0-32Z`, { line: 2 }) +
    rect(x - 136, y - 11, 272 * share, 22, { rx: 11, fill: linear(['#F08070', '#B02434']) }) + words(text, x, y, 26);

/** A card centred on (x, y). */
function card({ x, y, scale, rotate, picture, kind, rarity = 0, name, lines = [], type }) {
    return place({ x, y, scale, rotate }, place({ x: -150, y: -200 },
        clip(rect(12, 12, 276, 202), place({ x: 12, y: 2, scale: 276 / 336 }, cards[picture])),
        place({ x: -10, y: -10 }, faces[`card_bg_${kind}`], faces[`card_tag_${kind}`]),
        place({ x: -15, y: 188 }, faces[`card_ribbon_${rarity}`]),
        place({ x: -16, y: -15 }, faces.card_cost), words('1', 26, 25, 42),
        name && inscription(name, 150, 215, 30), type && words(type, 150, 384, 19),
        lines.map((line, i) => words(line, 150, 305 + (i - (lines.length - 1) / 2) * 36, 27))));
}

/** A card face down, centred on (x, y). */
const deck = (x, y, scale, rotate) => place({ x, y, scale, rotate }, place({ x: -160, y: -210 }, faces.card_back));

const shrine = (level, x, y, picture, name) => place({ x: x - 112, y, scale: 0.7 },
    shrines[`Artifact_Level${level}`], place({ x: 72, y: 36 }, artifacts[picture]), (level < 3 ? words : inscription)(name, 160, 236, 32),
    [290, 324, 358].map((row, i) => rect(60 + i * 20, row, 200 - i * 40, 9, { rx: 4, fill: palette.text, opacity: 0.25 })));

const stop = (x, y, name, tone) => ellipse(x, y + 46, 56, 16, { fill: '#000000', opacity: 0.4 }) + medallion({ size: 100, x, y, icon: name, tone });
const [charm, second, third] = [0, 30, 44].map(i => Object.keys(artifacts)[i]);

/** `say(chinese, english)` picks the language. */
const pages = say => ({
    guide_card_tips: scene('north', [
        path('M110 510C220 560 250 440 340 460S520 560 590 470 640 350 710 330', { ...stroked(palette.goldLight, 6, 0.8), strokeDasharray: '2 18' }),
        haze({ x: 120, y: 490, radius: 130, color: palette.goldLight }),
        stop(120, 490, 'crossed-swords', 'attack'), stop(340, 450, 'open-treasure-chest', 'gold'),
        stop(560, 490, 'campfire', 'healing'), stop(712, 320, 'crowned-skull', 'curse'),
        // The deck face down: at this size a face could not print its name and rules whole.
        deck(190, 205, 0.56, -11), deck(450, 205, 0.56, 11), deck(320, 185, 0.62, 0),
        note(1, 72, 424), note(2, 576, 100), note(3, 630, 540),
    ]),
    guide_artifact_tips: scene('greece', [
        shrine(1, 165, 110, charm, say('寻常', 'Common')), shrine(2, 410, 80, second, say('珍奇', 'Fine')),
        shrine(3, 655, 110, third, say('传世', 'Fabled')),
        haze({ x: 250, y: 510, radius: 150, color: palette.goldLight }),
        icon('open-treasure-chest', { x: 250, y: 510, size: 150, tone: 'gold' }),
        medallion({ size: 104, x: 600, y: 516 }), sprite(icons.icon_cards, 600, 516, 64),
        note(1, 140, 500), note(2, 410, 420), note(3, 690, 516),
    ], { shade: 0.35 }),
    guide_player_state: scene('north', [
        fighter('duskwalker', 480, 470, 0.95), gauge(490, 526, 0.75, '54/72'),
        sprite(icons.icon_block, 336, 526, 92), words('8', 336, 522, 34),
        sprite(hud.battle_orb, 130, 410, 170), words('3', 114, 404, 64, ['#C8F080', '#8CC838']), words('/3', 154, 418, 32),
        note(1, 680, 526), note(2, 262, 540), note(3, 130, 288),
    ]),
    guide_card_state: scene('dusk', [
        card({ x: 410, y: 314, scale: 1.28, picture: 'card_cut', kind: 1, name: say('挥斩', 'Cut'), type: say('攻击', 'Attack'),
            lines: [say('造成6点伤害。', 'Deal 6 damage.')] }),
        [0, 1, 2].map(i => path(`M84 ${400 - i * 50}l36-30 36 30`, stroked(palette.goldLight, 10, 0.3 + i * 0.3))),
        note(1, 160, 92), note(2, 664, 92), note(3, 652, 446),
    ], { shade: 0.35 }),
    guide_boss_state: scene('judgment', [
        fighter('draugr', 300, 470, 0.8), gauge(300, 504, 0.6, '26/42'),
        sprite(hud.battle_intent_attack, 300, 70, 100), words('9', 300, 114, 38),
        // As in battle: the effects stand on the bar, at the fighter's feet.
        medallion({ size: 52, x: 340, y: 458, icon: 'biceps', tone: 'attack' }),
        medallion({ size: 52, x: 400, y: 458, icon: 'flame', tone: 'fire' }),
        sprite(controls.kit_button_danger, 650, 510, 280), words(say('结束回合', 'End Turn'), 650, 509, 34),
        note(1, 410, 80), note(2, 462, 458), note(3, 650, 420),
    ]),
});

const inLanguage = (language, pick) => Object.entries(pages(pick)).map(([name, picture]) => [`${language}_${name}`, picture]);
const title = text => svg(760, 190, [
    ribbon({ x: 40, y: 44, width: 680, height: 104, tone: 'blood' }),
    lettering(text, { x: 380, y: 122, size: 76 }),
]);

export default {
    ...Object.fromEntries([...inLanguage('chinese', chinese => chinese), ...inLanguage('english', (_, english) => english)]),
    pause_vigil: scene('dusk', fighter('duskwalker', 220, 500, 0.85), { width: 480, height: 556, shade: 0 }),
    level_up_chinese: title('等级提升'),
    level_up_english: title('Level Up'),
};
