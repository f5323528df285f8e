const square = (side, fill, extra = '') =>
    `<svg xmlns="http://www.w3.org/2000/svg" width="${side}" height="${side}" ${extra}>` +
    `<rect width="${side}" height="${side}" fill="${fill}"/></svg>`;

export default {
    fixture_red: square(40, '#FF0000', 'data-border="1 2 3 4" data-pivot="10 30"'),
    fixture_soft: square(64, '#00FF00', 'data-density="0.25" opacity="0.5"'),
};
