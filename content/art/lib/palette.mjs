export const palette = {
    ink: '#120E16',
    panel: '#1B1420',
    panelLight: '#3C2E40',
    goldLight: '#FBE9B0',
    gold: '#D2A04A',
    goldDark: '#8A5A22',
    text: '#F3E6C4',
    attack: '#D0583E',
    skill: '#4C9AC4',
    god: '#A070C8',
    healing: '#6CAE6A',
    energy: '#6FE0E8',
};

/** Ramps of three colours, light to dark. Wherever a tone is asked for, a name here, a ramp or one colour will do. */
export const tones = {
    gold: [palette.goldLight, palette.gold, palette.goldDark],
    ivory: ['#FFFBEA', palette.text, '#C9A870'],
    bronze: ['#F0C890', '#B07840', '#54301A'],
    silver: ['#F4F8FC', '#AAB8C8', '#505C74'],
    iron: ['#B4BCC8', '#687084', '#282C3C'],
    stone: ['#CFC8BC', '#8A8480', '#3E3A44'],
    wood: ['#C89860', '#7A5A3A', '#3A2618'],
    bone: ['#FAF2DC', '#CDBE9C', '#74644E'],
    panel: ['#5A4660', palette.panelLight, palette.panel],
    attack: ['#F6B088', palette.attack, '#4E1420'],
    skill: ['#B8E4F4', palette.skill, '#14284E'],
    god: ['#E4C8F8', palette.god, '#2C164C'],
    healing: ['#D4F0B0', palette.healing, '#143424'],
    energy: ['#E4FFFC', palette.energy, '#17558A'],
    fire: ['#FFE89A', '#F0822C', '#70160E'],
    frost: ['#F2FCFF', '#8CC8E4', '#28487C'],
    poison: ['#E6F48C', '#8CB030', '#22341A'],
    thunder: ['#FFFCD0', '#E8C840', '#3A3060'],
    blood: ['#F08070', '#B02434', '#380814'],
    curse: ['#C490C8', '#6A3474', '#180C24'],
    holy: ['#FFFFF0', '#F4D488', '#9A6428'],
    sea: ['#B4F0E0', '#38A0A0', '#0E3048'],
};

/** Each realm's sky from zenith to horizon, its land from far to near, its fog and its one light. */
export const realms = {
    north: {
        sky: ['#0A1024', '#173A56', '#4F8C98', '#B9D6C6'],
        land: ['#6E9CA0', '#3C6474', '#1E3848', '#0B1422'],
        fog: '#B9D6C6',
        light: '#EEF4DC',
    },
    greece: {
        sky: ['#3A1630', '#7C3048', '#D0705A', '#F2C078'],
        land: ['#C47C68', '#8A4450', '#50243A', '#200E1C'],
        fog: '#F2C078',
        light: '#FFF0C4',
    },
    judgment: {
        sky: ['#14080C', '#3E1016', '#96281C', '#E8642C'],
        land: ['#8E3020', '#561A18', '#2C0E12', '#0E0608'],
        fog: '#E8642C',
        light: '#FFB060',
    },
    dusk: {
        sky: ['#120E24', '#3A2450', '#A04C60', '#F0B070'],
        land: ['#9A5C6C', '#5C3858', '#30203C', '#120E16'],
        fog: '#F0B070',
        light: '#FBE9B0',
    },
};

/** The colour a share `t` of the way from `from` to `to`, both #RRGGBB. */
export function mix(from, to, t) {
    const channel = (color, at) => parseInt(color.slice(at, at + 2), 16);
    const blend = at => Math.round(channel(from, at) * (1 - t) + channel(to, at) * t);
    return '#' + [1, 3, 5].map(at => blend(at).toString(16).padStart(2, '0')).join('');
}

export const lighten = (color, t) => mix(color, '#FFFFFF', t);
export const darken = (color, t) => mix(color, palette.ink, t);

/** A tone as [light, middle, dark]. */
export function ramp(tone) {
    if (Array.isArray(tone)) return tone;
    if (tone.startsWith('#')) return [lighten(tone, 0.55), tone, darken(tone, 0.65)];
    if (!tones[tone]) throw new Error(`unknown tone "${tone}"; there are ${Object.keys(tones).join(', ')}`);
    return tones[tone];
}

/** A realm by name, or the realm itself. */
export function realm(name) {
    if (typeof name !== 'string') return name;
    if (!realms[name]) throw new Error(`unknown realm "${name}"; there are ${Object.keys(realms).join(', ')}`);
    return realms[name];
}
