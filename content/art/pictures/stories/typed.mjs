// The choice events that are typed out over their picture.
import { inked, path, pictures, rect, repeat, stroked, sun } from '#art';
import { column } from '../stages/scenery.mjs';
import { cook, pandora, titan, woman } from './figures.mjs';
import { aboveText, fighter, flame, float, light, prop, robed, rock, row, water } from './tableau.mjs';

const FAR_NORTH = ['#6E9CA0', '#3C6474', '#1E3848'];
const FAR_GREECE = ['#C47C68', '#8A4450', '#50243A'];

export default pictures({
    choice_norns: {
        realm: 'north', color: '#E4C8F8', hero: -520,
        back: float('dead-wood', 80, -360, 640, FAR_NORTH),
        front: [prop('spinning-wheel', 480, 10, 280, 'wood'), woman(-140, 10, 320, 'bone', false, { hair: 'silver', stoop: 20 }), woman(70, -10, 400, 'god'),
            woman(270, 20, 350, 'curse', false, { veiled: true }), path('M470-170Q300-100 170-150T-50-190T-230-140T-430-120', stroked('#FFE89A', 4)),
            float('scissors', 160, -170, 70, 'silver')],
    },
    choice_pyre: {
        realm: 'north', color: '#DDF4F0', hero: -520, floor: water(-130, '#B9D6C6', '#1E3848'),
        back: sun({ x: 420, y: -460, radius: 110, color: '#EEF4DC' }),
        front: [prop('drakkar', 120, 40, 620, 'wood'), light(120, -110, 170, '#FFF0C4'), rock(-130, -10, 180, 60, 'frost'),
            rock(330, -20, 260, 70, 'frost'), float('ring', -230, -330, 90, 'gold', { halo: '#FFE89A' })],
    },
    choice_hall: {
        realm: 'north', color: '#FFC070', hero: -520,
        // The hall's dim inside, so that the far pines do not show between its columns and under its lintel.
        back: [rect(-205, -300, 600, 280, { fill: '#2A1810' }), prop('viking-longhouse', 80, -40, 720, 'bronze'),
            light(80, -140, 240, '#FFC070')],
        front: [prop('stone-throne', 470, 10, 320, 'stone'), flame(-150, 30, 110), prop('cauldron', -150, -10, 170, 'iron'),
            cook(10, 30, 320, ['#6C8CA0', '#34506A', '#14243A']), prop('viking-shield', 220, 50, 120, 'attack'), fighter('raven', 480, -270, 0.35)],
    },
    choice_jar: {
        realm: 'greece', color: '#B4F0E0', hero: -480,
        back: [prop('greek-temple', 520, -100, 300, FAR_GREECE),
            repeat(7, (i, t) => float('evil-bat', -250 + 700 * t, -470 - 110 * Math.sin(i * 2.1), 60 + (i % 3) * 24, 'curse', { rotate: i * 23 - 60 }))],
        front: [prop('amphora', 60, 30, 260, 'bronze'), light(60, -210, 110, '#E4FFFC'), pandora(200, 10, 400, 'ivory')],
    },
    choice_horse: {
        realm: 'greece', color: '#F2C078', hero: -480,
        back: [sun({ x: -200, y: -330, radius: 130, color: '#FFF0C4' }),
            [480, 600, 720].map((x, i) => column({ x, y: -80, height: 320 - i * 70, color: '#8A4450', lit: '#F2C078', broken: i }))],
        front: [prop('trojan-horse', 120, 30, 640, 'wood', { flip: true }), prop('spartan-helmet', -220, 60, 90, 'bronze', { rotate: -20 })],
    },
    choice_fire: {
        realm: 'greece', color: '#FF9A40', hero: -500,
        back: float('vulture', 520, -500, 200, 'panel', { flip: true }),
        front: [rock(170, -580, 360, 610), titan(150, 10, 500, 'bronze'),
            float('crossed-chains', 150, -230, 380, 'iron')],
    },
    choice_eagle: {
        realm: 'greece', color: '#FFF0C4', hero: -500,
        back: sun({ x: 130, y: -380, radius: 220, color: '#FFF0C4' }),
        front: [rock(130, -110, 400, 140), float('eagle-emblem', 130, -380, 480, 'wood'),
            repeat(26, (i, t) => path(`M${-150 + 330 * t} ${-130 - 46 * Math.sin(i * 5)}l240 ${70 * Math.sin(i * 5)}`, stroked(i % 2 ? '#3A2618' : '#C89860', 8))),
            float('skeleton-key', 130, -130, 130, 'gold', { halo: '#FFE89A' })],
    },
    choice_hearth: {
        realm: 'dusk', color: '#FF9A40', hero: -560,
        back: [prop('greek-temple', 60, -90, 480, 'panel'), row(4, -150, 270, x => robed(x, -50, 230, 'wood', x > 60))],
        front: [light(60, -30, 260, '#FF9A40'), prop('campfire', 60, 30, 150, 'fire'),
            [[-290, 300], [-150, 190], [270, 210], [410, 310]].map(([x, height]) => robed(x, 40, height, 'bronze', x > 60))],
    },
    choice_seal: {
        realm: 'judgment', color: '#FFF0C4', hero: -480,
        back: sun({ x: 80, y: -340, radius: 230, color: '#FFF0C4', fill: '#120E16' }),
        front: [float('scroll-unfurled', 80, -340, 300, 'ivory'), flame(-220, 10, 130), flame(420, 0, 190),
            repeat(7, (i, t) => float('wax-seal', 80 - 310 * Math.cos(t * Math.PI), -300 - 290 * Math.sin(t * Math.PI), 84, i < 6 ? 'blood' : 'gold'))],
    },
    choice_babylon: {
        realm: 'judgment', color: '#FF9A40', hero: -520, floor: water(-130, '#E8642C', '#14080C'),
        back: [row(4, 120, 720, (x, i) => flame(x, -130, 300 + (i % 2) * 160)), prop('tower-fall', 420, -110, 480, 'panel'),
            prop('galleon', -250, -110, 170, 'panel')],
        front: [row(6, -300, 600, x => rect(x, 10, 22, 130, inked('wood'))), rect(-380, 0, 1040, 30, inked('wood')),
            prop('barrel', -140, 6, 130, 'wood'), prop('amphora', -20, 6, 160, 'sea'), prop('locked-chest', 160, 6, 160, 'bronze'),
            flame(520, 0, 220), prop('open-treasure-chest', 400, 6, 200, 'gold')],
    },
}, aboveText);
