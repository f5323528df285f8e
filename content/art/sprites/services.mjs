// Pictures of the settings, the gift, the hourglass shop and the mail.
import { circle, dial, figures, haze, icon, lettering, linear, palette, rays, repeat, polar, sparkle, svg } from '#art';

/** A treasure in a burst of light. */
const showpiece = (name, tone, light) => svg(440, 440, [
    haze({ x: 220, y: 220, radius: 220, color: light, opacity: 0.55 }),
    rays({ x: 220, y: 220, radius: 220, count: 16, color: light, opacity: 0.35 }),
    dial({ x: 220, y: 220, radius: 168 }),
    icon(name, { x: 220, y: 220, size: 240, tone }),
    sparkle({ x: 96, y: 116, radius: 20 }),
    sparkle({ x: 350, y: 300, radius: 14 })]);

const title = text => svg(620, 110, lettering(text, { x: 310, y: 76, size: 62, tone: 'ivory', line: 3 }));

const bead = (i, t) => circle(...polar(80, 80, 62, i * 30), 4 + 6 * t, { fill: linear('gold'), opacity: 0.15 + 0.85 * t });

export default {
    ...figures({ size: 120 }, {
        Sound_on: 'speaker',
        Sound_off: 'speaker-off',
        settings_contact: 'raven',
        settings_dice: 'perspective-dice-six-faces-five',
        home_training: 'crossed-swords',
        mail_letter: { icon: 'envelope', tone: 'bone' },
    }),
    shop_hourglass: showpiece('hourglass', 'gold', palette.energy),
    gift_chest: showpiece('locked-chest', 'gold', palette.god),
    chinese_shop_title: title('时之沙'),
    english_shop_title: title('Sands of Time'),
    loading_ring: svg(160, 160, repeat(12, bead)),
};
