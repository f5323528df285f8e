// The chapters' titles, one effect for each language.
const chapters = [
    {
        look: 'seal="map_seal_north" light="#8CC8E4"',
        Chinese: ['第一章', '北境长冬', '三个冬天接连而至，狼已挣松了锁链。'],
        English: ['CHAPTER I', 'The Long Winter',
            'Three winters have come with no summer between, and the wolf tries his chain.'],
    },
    {
        look: 'seal="map_seal_greece" light="#F2C078"',
        Chinese: ['第二章', '绛海残阳', '诸神的山上灯火已冷，泰坦正在醒来。'],
        English: ['CHAPTER II', 'The Wine-Dark Sea',
            'The lamps are cold on the mountain of the gods, and the Titan is waking.'],
    },
    {
        look: 'seal="map_seal_judgment" light="#F08850"',
        Chinese: ['第三章', '末日审判', '日头变黑，号角吹响，世界只剩五日。'],
        English: ['CHAPTER III', 'The Last Judgment',
            'The sun is black and the trumpets have sounded. The world has five days left.'],
    },
];

const letterSpacing = { Chinese: 0.25, English: 0.03 };

export default Object.fromEntries(chapters.flatMap((chapter, i) =>
    Object.entries(letterSpacing).map(([language, spacing]) => {
    const [number, title, motto] = chapter[language];
    const name = `${language}_Effect_UI_MapName_0${i + 1}`;
    const words = `number="${number}" title="${title}" motto="${motto}" spacing="${spacing}"`;
    return [name, `<Use template="MapTitle" name="${name}" ${chapter.look} ${words}/>`];
})));
