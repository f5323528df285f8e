import { at, facet, flat } from '../kit/index.mjs';

export const rim = '#D8FFF4';
export const FROST = '#7FE8FF';
export const ICE = ['#F0FCFF', '#5FA8D8'];
export const shard = (x, y, turn, size) =>
    at(
        [x, y, turn, size],
        facet('-11,0 -13,36 0,70 12,30 10,0', ICE, flat('0,70! 2,0! -20,0! -20,40!', '#3E78B4', 0.45)),
    );
