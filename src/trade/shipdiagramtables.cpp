// The nine hull drawings of the equipment dealer and where their parts and
// hotspots lie. The armour regions are the cells each side colours; the
// hotspot tests are where the mouse finds a side or the engine, which may
// differ at a region's edge. The drawings keep each side's lines on cells that
// both give that side.
#include "trade/shipdiagrams.h"

namespace {

// Hull 1, outline: from column 51, row 12.
constexpr const char* Hull1Outline[] = {
    R"(  r--   -   --7)",
    R"(  |           |)",
    R"(  |   r---7   |)",
    R"(  |   |   |   |)",
    R"(  |   L---J   |)",
    R"(  |           |)",
    R"(  |           |)",
    R"(  L--7     r--J)",
    R"(     |     |)",
    R"(     |     |)",
    R"(     |     |)",
    R"(     |     |)",
    R"(     |     |)",
    R"(     |     |)",
    R"(     |     |)",
    R"(     |     |)",
    R"(     |     |)",
    R"(     |     |)",
    R"(     |     |)",
    R"(r----]     [----7)",
    R"(|    |     |    |)",
    R"(|    |     |    |)",
    R"(|    |     |    |)",
    R"(L----]     [----J)",
    R"(     |     |)",
    R"(     L-----J)",
};
// Hull 1, engines: from column 51, row 20.
constexpr const char* Hull1Engines[] = {
    R"(r---7       r---7)",
    R"(|%%%|       |%%%|)",
    R"(|%%%|       |%%%|)",
    R"(|%%%|       |%%%|)",
    R"(|%%%|       |%%%|)",
    R"(|%%%|       |%%%|)",
    R"(|%%%|       |%%%|)",
    R"(|%%%|       |%%%|)",
    R"(|%%%|       |%%%|)",
    R"(|%%%|       |%%%|)",
    R"(L---J       L---J)",
    R"()",
    R"()",
    R"()",
    R"()",
    R"()",
    R"(r---7       r---7)",
    R"(|###|       |###|)",
    R"(|###|       |###|)",
    R"(L---J       L---J)",
    R"( vvv         vvv)",
};
// Hull 2, outline: from column 41, row 10.
constexpr const char* Hull2Outline[] = {
    R"(          /---------------\)",
    R"(          |               |)",
    R"(          L-7           r-J)",
    R"(            |           |)",
    R"(            |           |)",
    R"(            |           |)",
    R"(            |           |)",
    R"(            |           |)",
    R"(            |           |)",
    R"(      r-----]   r---7   [-----7)",
    R"(      |     |   |   |   |     |)",
    R"(      |     |   |   |   |     |)",
    R"(      |     |   L---J   |     |)",
    R"(      |     |           |     |)",
    R"(      |     |           |     |)",
    R"(      |     L-----------J     |)",
    R"(      |                       |)",
    R"(      |                       |)",
    R"(r-----J                       L-----7)",
    R"(|                                   |)",
    R"(|                                   |)",
    R"(|                                   |)",
    R"(|                                   |)",
    R"(|                                   |)",
    R"(|                                   |)",
    R"(|                                   |)",
    R"(|                                   |)",
    R"(|                                   |)",
    R"(|                                   |)",
    R"(|                                   |)",
    R"(L-----------      |      -----------J)",
};
// Hull 2, engines: from column 41, row 26.
constexpr const char* Hull2Engines[] = {
    R"(            r----7 r----7)",
    R"(            |%%%%| |%%%%|)",
    R"(            |%%%%| |%%%%|)",
    R"(            |%%%%| |%%%%|)",
    R"(            |%%%%| |%%%%|)",
    R"(            |%%%%| |%%%%|)",
    R"(            |%%%%| |%%%%|)",
    R"(            |%%%%| |%%%%|)",
    R"(            |%%%%| |%%%%|)",
    R"(            |%%%%| |%%%%|)",
    R"(            |%%%%| |%%%%|)",
    R"(            |%%%%| |%%%%|)",
    R"(            |####| |####|)",
    R"(            |####| |####|)",
    R"(            L----J L----J)",
    R"(             vvvv   vvvv)",
};
// Hull 3, outline: from column 41, row 12.
constexpr const char* Hull3Outline[] = {
    R"(            r----   ----7)",
    R"(            |           |)",
    R"(            |  r-----7  |)",
    R"(         r--J  |     |  L--7)",
    R"(         |     L-----J     |)",
    R"(         |                 |)",
    R"(         |                 |)",
    R"(         |                 |)",
    R"(         |                 |)",
    R"(         |                 |)",
    R"(         L7               rJ)",
    R"(          |               |)",
    R"(          |               |)",
    R"(          L----7     r----J)",
    R"(               |     |)",
    R"(               |     |)",
    R"(               |     |)",
    R"(               |     |)",
    R"(               |     |)",
    R"(               |     |)",
    R"(               |     |)",
    R"(               |     |)",
    R"(               |     |)",
    R"(               |     |)",
    R"(               |     |)",
    R"(               L     J)",
};
// Hull 3, engines: from column 41, row 26.
constexpr const char* Hull3Engines[] = {
    R"(r-------------7       r-------------7)",
    R"(|:::::::::::::|       |:::::::::::::|)",
    R"(|:::::::::::::|       |:::::::::::::|)",
    R"(|:::::::::::::|       |:::::::::::::|)",
    R"(|:::::::::::::|       |:::::::::::::|)",
    R"(|:::::::::::::|       |:::::::::::::|)",
    R"(|:::::::::::::|       |:::::::::::::|)",
    R"(|:::::::::::::|       |:::::::::::::|)",
    R"(|:::::::::::::|       |:::::::::::::|)",
    R"(|:::::::::::::|       |:::::::::::::|)",
    R"(|:::::::::::::|       |:::::::::::::|)",
    R"(|%%%%%%%%%%%%%|       |%%%%%%%%%%%%%|)",
    R"(|%%%%%%%%%%%%%|       |%%%%%%%%%%%%%|)",
    R"(L-------------J       L-------------J)",
    R"(  vv  vv  vv           vv  vv  vv)",
};
// Hull 4, outline: from column 41, row 9.
constexpr const char* Hull4Outline[] = {
    R"(              r--   --7)",
    R"(              |       |)",
    R"(              |       |)",
    R"(              |       |)",
    R"(              | r---7 |)",
    R"(              | |   | |)",
    R"(              | L---J |)",
    R"(              |       |)",
    R"(              |       |)",
    R"(       r------J       L------7)",
    R"(       |                     |)",
    R"(       |                     |)",
    R"(       |                     |)",
    R"(       |                     |)",
    R"(       |                     |)",
    R"(       |                     |)",
    R"(       |                     |)",
    R"(       L------7       r------J)",
    R"(              |       |)",
    R"(              |       |)",
    R"(              |       |)",
    R"(    r-7       |       |       r-7)",
    R"(    | |       |       |       | |)",
    R"(    | |       |       |       | |)",
    R"(    | |       |       |       | |)",
    R"(    | |       |       |       | |)",
    R"(    | |       |       |       | |)",
    R"(    | |       |       |       | |)",
    R"(    | |       |       |       | |)",
    R"(    L-J       |       |       L-J)",
    R"(              |       |)",
    R"(              |       |)",
    R"(              L-     -J)",
};
// Hull 4, engines: from column 41, row 23.
constexpr const char* Hull4Engines[] = {
    R"(r-----7                       r-----7)",
    R"(|%%%%%|                       |%%%%%|)",
    R"(|%%%%%|                       |%%%%%|)",
    R"(|%%%%%|                       |%%%%%|)",
    R"(|%%%%%|r-----7         r-----7|%%%%%|)",
    R"(|%%%%%||#####|         |#####||%%%%%|)",
    R"(|%%%%%||#####|         |#####||%%%%%|)",
    R"(|%%%   |#####|         |#####|   %%%|)",
    R"(|%%%   |#####|         |#####|   %%%|)",
    R"(|%%%   |#####|         |#####|   %%%|)",
    R"(|%%%   |#####|         |#####|   %%%|)",
    R"(|%%%   |#####|         |#####|   %%%|)",
    R"(|%%%   |#####|         |#####|   %%%|)",
    R"(|%%%   |#####|         |#####|   %%%|)",
    R"(|%%%   |#####|         |#   #|   %%%|)",
    R"(|%%%   |#####|         |#####|   %%%|)",
    R"(|%%%%%||#####|         |#####||%%%%%|)",
    R"(|%%%%%||#####|         |#####||%%%%%|)",
    R"(|%%%%%||#####|         |#####||%%%%%|)",
    R"(L-----J|#####|         |#####|L-----J)",
    R"(       L-----J         L-----J)",
    R"(        vvvvv           vvvvv)",
};
// Hull 5, outline: from column 41, row 8.
constexpr const char* Hull5Outline[] = {
    R"(         r-----------------7)",
    R"(         |                 |)",
    R"(         |                 |)",
    R"(         |                 |)",
    R"(         |                 |)",
    R"(         |                 |)",
    R"(         |                 |)",
    R"(         |                 |)",
    R"(         |                 |)",
    R"(         |                 |)",
    R"(         |                 |)",
    R"(         L-----------------J)",
    R"(r------------ |       |-------------7)",
    R"(| |     |     |       |     |     | |)",
    R"(| |     |     |       |     |     | |)",
    R"(| |     |     |       |     |     | |)",
    R"(| |     |     |       |     |     | |)",
    R"(|             |       |             |)",
    R"(|             |       |             |)",
    R"(| |     |     |       |     |     | |)",
    R"(| |     |     |       |     |     | |)",
    R"(| |     |     |       |     |     | |)",
    R"(| |     |     |       |     |     | |)",
    R"(| |     |     |       |     |     | |)",
    R"(|             |       |             |)",
    R"(|             |       |             |)",
    R"(|             |       |             |)",
    R"(L-   --------          ---------   -J)",
    R"(     r----------     ----------7)",
    R"(     L---7                 r---J)",
    R"(         |                 |)",
    R"(         |                 |)",
    R"(         |                 |)",
    R"(    r----J                 L---7)",
    R"(    L--------------------------J)",
};
// Hull 5, engines: from column 41, row 17.
constexpr const char* Hull5Engines[] = {
    R"(  r-----7                   r-----7)",
    R"(  |%%%%%|                   |%%%%%|)",
    R"(  |%%%%%|                   |%%%%%|)",
    R"()",
    R"()",
    R"()",
    R"()",
    R"()",
    R"(  |%%%%%|                   |%%%%%|)",
    R"(  |%%%%%|                   |%%%%%|)",
    R"()",
    R"()",
    R"()",
    R"()",
    R"()",
    R"(  |%%%%%|                   |%%%%%|)",
    R"(  |%%%%%|                   |%%%%%|)",
    R"(  |##                           ##|)",
    R"(  |##                           ##|)",
    R"(  |##                           ##|)",
    R"(  |##                           ##|)",
    R"(  |#####|                   |#####|)",
    R"(  |#####|                   |#####|)",
    R"(  L-----J                   L-----J)",
};
// Hull 6, outline: from column 41, row 8.
constexpr const char* Hull6Outline[] = {
    R"(              /-------\)",
    R"(              |       |)",
    R"(              |       |)",
    R"(              |       |)",
    R"(              |       |)",
    R"(              |       |)",
    R"(              |       |)",
    R"(              |       |)",
    R"(              |       |)",
    R"(              |       |)",
    R"(              |       |)",
    R"(             /| r---7 |\)",
    R"(            /   |   |   \)",
    R"(           /    |   |    \)",
    R"(          /     |   |     \)",
    R"(         /      |   |      \)",
    R"(        /       |   |       \)",
    R"(       /        |   |        \)",
    R"(      /         L   J         \)",
    R"(     /                         \)",
    R"(    /          |     |          \)",
    R"(   /           |     |           \)",
    R"(  /            |     |            \)",
    R"( /             |     |             \)",
    R"(/-----------------------------------\)",
    R"(|                                   |)",
    R"(|                                   |)",
    R"(|                                   |)",
    R"(|                                   |)",
    R"(|                                   |)",
    R"(|                                   |)",
    R"(|                                   |)",
    R"(L----------               ----------J)",
};
// Hull 6, engines: from column 41, row 33.
constexpr const char* Hull6Engines[] = {
    R"(           r-----7 r-----7)",
    R"(           |%%%%%| |%%%%%|)",
    R"(           |%%%%%| |%%%%%|)",
    R"(           |%%%%%| |%%%%%|)",
    R"(           |%%%%%| |%%%%%|)",
    R"(           |%%%%%| |%%%%%|)",
    R"(           |#####| |#####|)",
    R"(           |#####| |#####|)",
    R"(           |#####| |#####|)",
    R"(           L-----J L-----J)",
    R"(            vvvvv   vvvvv)",
};
// Hull 201, outline: from column 41, row 7.
constexpr const char* Hull201Outline[] = {
    R"(           r-----   -----7)",
    R"(           |             |)",
    R"(           |             |)",
    R"(           |             |)",
    R"(           |             |)",
    R"(           |             |)",
    R"(           |   r-----7   |)",
    R"(           |   |     |   |)",
    R"(           |   |     |   |)",
    R"(           |   L-----J   |)",
    R"(           |             |)",
    R"(           |             |)",
    R"(           |             |)",
    R"(           |             |)",
    R"(  r---   --|             |--   ---7)",
    R"(  |        |             |        |)",
    R"(  |        |             |        |)",
    R"(  |        |             |        |)",
    R"(  |         \----   ----/         |)",
    R"(r-J              | |              L-7)",
    R"(|                | |                |)",
    R"(|                | |                |)",
    R"(|                | |                |)",
    R"(|                                   |)",
    R"(| --        -----J L-----        -- |)",
    R"(|             r-------7             |)",
    R"(|             |       |             |)",
    R"(L-            |       |            -J)",
    R"(  r--7        |       |        r--7)",
    R"(  L--J        |       |        L--J)",
    R"(              |       |)",
    R"(              |       |)",
    R"(              |       |)",
    R"(              |       |)",
    R"(              L-     -J)",
};
// Hull 201, engines: from column 41, row 26.
constexpr const char* Hull201Engines[] = {
    R"(    r------7             r------7)",
    R"(    |%%%%%%|             |%%%%%%|)",
    R"(    |%%%%%%|             |%%%%%%|)",
    R"(    |%%%%%%|             |%%%%%%|)",
    R"(    |%%%%%%|             |%%%%%%|)",
    R"(    |%%%%%%|             |%%%%%%|)",
    R"(    L------J             L------J)",
    R"(      r------7         r------7)",
    R"(      |######|         |######|)",
    R"(      |######|         |######|)",
    R"(      |######|         |######|)",
    R"(      |######|         |######|)",
    R"(      |######|         |######|)",
    R"(      |######|         |######|)",
    R"(      |######|         |######|)",
    R"(      L------J         L------J)",
    R"(       vvvvvv           vvvvvv)",
};
// Hull 202, outline: from column 42, row 7.
constexpr const char* Hull202Outline[] = {
    R"(       r--------   --------7)",
    R"(       |                   |)",
    R"(       | r---7       r---7 |)",
    R"(       | L---J       L---J |)",
    R"(       |                   |)",
    R"(       |                   |)",
    R"(       |                   |)",
    R"(       |                   |)",
    R"(       |                   |)",
    R"(       |                   |)",
    R"(       |                   |)",
    R"(     r-J                   L-7)",
    R"(     | r------7     r------7 |)",
    R"(     | |      |     |      | |)",
    R"(     | |      |     |      | |)",
    R"(     | |      |     |      | |)",
    R"(     | L------J     L------J |)",
    R"(     |                       |)",
    R"(     |                       |)",
    R"()",
    R"()",
    R"()",
    R"()",
    R"()",
    R"(     |                       |)",
    R"(     L7                     rJ)",
    R"(      |                     |)",
    R"(      |                     |)",
    R"(      L-------7     r-------J)",
    R"(              |     |)",
    R"(              |     |)",
    R"(              |     |)",
    R"(              |     |)",
    R"(              |     |)",
    R"(              L     J)",
};
// Hull 202, engines: from column 42, row 36.
constexpr const char* Hull202Engines[] = {
    R"(      r------7       r------7)",
    R"(      |######|       |######|)",
    R"(      |######|       |######|)",
    R"(      |######|       |######|)",
    R"(      |######|       |######|)",
    R"(      |######|       |######|)",
    R"(      L------J       L------J)",
    R"(       vvvvvv         vvvvvv)",
};
// Hull 205, outline: from column 41, row 8.
constexpr const char* Hull205Outline[] = {
    R"(      r----------   ----------7)",
    R"(      |                       |)",
    R"(      |                       |)",
    R"( r   -J                       L-   7)",
    R"( |                                 |)",
    R"( |            r-------7            |)",
    R"( |            |       |            |)",
    R"( |            |       |            |)",
    R"( |            |       |            |)",
    R"( |            L-------J            |)",
    R"( |                                 |)",
    R"( |                                 |)",
    R"( LT---------T-----------T---------TJ)",
    R"(  |         |           |         |)",
    R"(  |         |           |         |)",
    R"(  |         |           |         |)",
    R"(            |           |)",
    R"(       -----J           L-----)",
    R"(         r-----------------7)",
    R"(         |                 |)",
    R"(         L-----7     r-----J)",
    R"(               |     |)",
    R"(               |     |)",
    R"(               |     |)",
    R"(               |     |)",
    R"(               |     |)",
    R"(               |     |)",
    R"(               |     |)",
    R"(               |     |)",
    R"(               |     |)",
    R"(               |     |)",
    R"(               L     J)",
};
// Hull 205, engines: from column 41, row 29.
constexpr const char* Hull205Engines[] = {
    R"(r-------------7       r-------------7)",
    R"(|%%%%%%%%%%%%%|       |%%%%%%%%%%%%%|)",
    R"(|%%%%%%%%%%%%%|       |%%%%%%%%%%%%%|)",
    R"(|%%%%%%%%%%%%%|       |%%%%%%%%%%%%%|)",
    R"(|%%%%%%%%%%%%%|       |%%%%%%%%%%%%%|)",
    R"(|%%%%%%%%%%%%%|       |%%%%%%%%%%%%%|)",
    R"(|%%%%%%%%%%%%%|       |%%%%%%%%%%%%%|)",
    R"(|%%%%%%%%%%%%%|       |%%%%%%%%%%%%%|)",
    R"(|%%%%%%%%%%%%%|       |%%%%%%%%%%%%%|)",
    R"(|%%%%%%%%%%%%%|       |%%%%%%%%%%%%%|)",
    R"(|%%%%%%%%%%%%%|       |%%%%%%%%%%%%%|)",
    R"(|%%%%%%%%%%%%%|       |%%%%%%%%%%%%%|)",
    R"(L-------------J       L-------------J)",
    R"( v v v v v v v         v v v v v v v)",
};

// Hull 1.
constexpr HotAreaRecord Hull1Areas[] = {
    {7, {51, 55, 17, 30}},
    {7, {51, 55, 36, 40}},
    {7, {63, 67, 17, 30}},
    {7, {63, 67, 36, 40}},
    {22, {53, 65, 12, 19}},
    {23, {60, 62, 20, 28}},
    {23, {63, 67, 31, 35}},
    {24, {56, 62, 29, 37}},
    {25, {56, 58, 20, 28}},
    {25, {51, 55, 31, 35}},
};
constexpr ArmourRegionRecord Hull1Armour[] = {
    {1, {53, 65, 12, 19}},
    {2, {60, 62, 20, 28}},
    {2, {63, 67, 30, 35}},
    {3, {56, 62, 29, 37}},
    {4, {56, 58, 20, 28}},
    {4, {51, 55, 30, 35}},
};
// Fields are X, Y, Level: generator level 1 draws (58, 31), level 2 adds (60, 31), and level 0
// draws neither.
constexpr LevelCellRecord Hull1Generator[] = {{58, 31, 1}, {60, 31, 2}};
// At ECM level 3 all three cells are drawn, a small triangle on rows 35..36, below the generator.
constexpr LevelCellRecord Hull1Ecm[] = {{59, 35, 1}, {58, 36, 2}, {60, 36, 3}};
// Launcher 1: the missile shape covers columns 61..62 and the torpedo shape columns 60..62, both
// on rows 10..13.
constexpr LauncherPlaceRecord Hull1Launchers[] = {{1, 61, 60, 10}};
// Position 3 takes GunUp, three columns by six rows, over columns 56..58, rows 8..13.
constexpr GunPlaceRecord Hull1Guns[] = {{3, {56, 58, 8, 13}}};

// Hull 2.
constexpr HotAreaRecord Hull2Areas[] = {
    {22, {51, 67, 10, 18}},
    {22, {53, 65, 19, 25}},
    {22, {58, 60, 26, 28}},
    {23, {66, 71, 19, 27}},
    {23, {66, 77, 28, 33}},
    {24, {41, 77, 34, 40}},
    {25, {47, 52, 19, 27}},
    {25, {41, 52, 28, 33}},
    {7, {53, 58, 26, 41}},
    {7, {60, 65, 26, 41}},
};
// Side 1 is coloured over columns 50..68 on rows 10..12, one column wider each way than test 22's
// {51, 67, 10, 18}. It then narrows to columns 53..65 down to row 29, but rows 26..29 there belong
// to the engine tests 7, and the engine layer, drawn after the armour, recolours its own cells.
constexpr ArmourRegionRecord Hull2Armour[] = {
    {1, {50, 68, 10, 12}},
    {1, {53, 65, 13, 29}},
    {2, {66, 77, 13, 33}},
    {3, {41, 77, 34, 40}},
    {4, {41, 52, 13, 33}},
};
// Three generator levels, one cell each, run down column 59 at rows 32, 34 and 36, in the gap
// between the two engine boxes of Hull2Engines.
constexpr LevelCellRecord Hull2Generator[] = {{59, 32, 1}, {59, 34, 2}, {59, 36, 3}};
// Each ECM level adds a pair mirrored about column 59: level 1 at columns 49 and 69, level 2 at 46
// and 72, level 3 at 43 and 75, all inside side 3's rows 34..40.
constexpr LevelCellRecord Hull2Ecm[] = {{49, 38, 1}, {69, 38, 1}, {46, 37, 2}, {72, 37, 2}, {43, 36, 3}, {75, 36, 3}};
// The missile shape covers columns 67..68 and the torpedo shape 66..68, on rows 24..27, inside
// side 2's region.
constexpr LauncherPlaceRecord Hull2Launchers[] = {{1, 67, 66, 24}};
// GunUp sits on columns 58..60, rows 12..17, centred on column 59 like the generator.
constexpr GunPlaceRecord Hull2Guns[] = {{3, {58, 60, 12, 17}}};

// Hull 3.
constexpr HotAreaRecord Hull3Areas[] = {
    {22, {53, 65, 12, 22}},
    {23, {66, 68, 15, 22}},
    {23, {60, 67, 23, 30}},
    {24, {56, 62, 31, 37}},
    {25, {50, 52, 15, 22}},
    {25, {51, 58, 23, 30}},
    {7, {41, 55, 26, 40}},
    {7, {63, 77, 26, 40}},
};
// Every region here covers the same cells as one of tests 22..25, so colour and hotspot agree.
constexpr ArmourRegionRecord Hull3Armour[] = {
    {1, {53, 65, 12, 22}},
    {2, {66, 68, 15, 22}},
    {2, {60, 67, 23, 30}},
    {3, {56, 62, 31, 37}},
    {4, {50, 52, 15, 22}},
    {4, {51, 58, 23, 30}},
};
// Five generator levels: level 3 draws (59, 33), (58, 34) and (60, 34); levels 4 and 5 add (58,
// 32) and (60, 32) above them.
constexpr LevelCellRecord Hull3Generator[] = {{59, 33, 1}, {58, 34, 2}, {60, 34, 3}, {58, 32, 4}, {60, 32, 5}};
// The ECM pairs sit either side of the centre: columns 54 and 64 for levels 1 and 2 (rows 35 and
// 37), and columns 52 and 66 for level 3. Column 54 lies inside the left engine box, and ECM cells
// are drawn after the engines, so they show on top.
constexpr LevelCellRecord Hull3Ecm[] = {{54, 35, 1}, {64, 35, 1}, {54, 37, 2}, {64, 37, 2}, {52, 37, 3}, {66, 37, 3}};
// Rear seat 2 is drawn over columns 57..61, rows 37..38; its hotspot reaches row 39.
constexpr TurretPlaceRecord Hull3Turrets[] = {{2, {57, 61, 37, 38}, {57, 61, 37, 39}}};
// The missile shape covers columns 59..60 and the torpedo shape 58..60, on rows 18..21.
constexpr LauncherPlaceRecord Hull3Launchers[] = {{1, 59, 58, 18}};
// The position 5 gun, GunDown on rows 37..42, shares columns 58..60 of rows 37..38 with the rear
// turret. DrawGuns runs after DrawTurrets, so where both are shown the gun's cells are the ones
// seen.
constexpr GunPlaceRecord Hull3Guns[] = {{3, {58, 60, 8, 13}}, {5, {58, 60, 37, 42}}};

// Hull 4.
constexpr HotAreaRecord Hull4Areas[] = {
    {7, {41, 47, 23, 42}},
    {7, {48, 54, 27, 44}},
    {7, {64, 70, 27, 44}},
    {7, {71, 77, 23, 42}},
    {22, {55, 63, 9, 17}},
    {23, {60, 70, 18, 26}},
    {23, {71, 73, 30, 38}},
    {24, {55, 63, 27, 41}},
    {25, {48, 58, 18, 26}},
    {25, {45, 47, 30, 38}},
};
// Sides 2 and 4 each own one extra cell, (64, 27) and (54, 27). No test 23 or 25 holds them, and
// each lies in an engine test 7, so it is coloured as side armour but finds the engine.
constexpr ArmourRegionRecord Hull4Armour[] = {
    {1, {55, 63, 9, 17}},
    {2, {60, 70, 18, 26}},
    {2, {64, 64, 27, 27}},
    {2, {71, 73, 30, 38}},
    {3, {55, 63, 27, 41}},
    {4, {48, 58, 18, 26}},
    {4, {54, 54, 27, 27}},
    {4, {45, 47, 30, 38}},
};
// Three generator levels: (59, 25) first, then (57, 26) and (61, 26).
constexpr LevelCellRecord Hull4Generator[] = {{59, 25, 1}, {57, 26, 2}, {61, 26, 3}};
// All three ECM cells are on row 34, at columns 57, 61 and 59 for levels 1 to 3, inside side 3's
// region.
constexpr LevelCellRecord Hull4Ecm[] = {{57, 34, 1}, {61, 34, 2}, {59, 34, 3}};
// The rear turret is drawn on rows 39..40, with its hotspot reaching row 41.
constexpr TurretPlaceRecord Hull4Turrets[] = {{2, {57, 61, 39, 40}, {57, 61, 39, 41}}};
// MissileX and TorpedoX are both 58, so the missile shape takes columns 58..59 and the torpedo
// shape 58..60, on rows 28..31.
constexpr LauncherPlaceRecord Hull4Launchers[] = {{1, 58, 58, 28}};
// The position 3 gun starts at row 6, three rows above the outline's first row 9. The position 5
// gun, on rows 39..44, shares rows 39..40 with the rear turret.
constexpr GunPlaceRecord Hull4Guns[] = {{3, {58, 60, 6, 11}}, {5, {58, 60, 39, 44}}};

// Hull 5.
constexpr HotAreaRecord Hull5Areas[] = {
    {7, {43, 49, 17, 40}},
    {7, {69, 75, 17, 40}},
    {22, {50, 68, 8, 19}},
    {22, {55, 63, 20, 23}},
    {23, {64, 77, 20, 35}},
    {23, {60, 63, 24, 30}},
    {23, {69, 75, 25, 26}, true},
    {23, {69, 75, 32, 33}, true},
    {23, {73, 75, 34, 35}, true},
    {24, {45, 72, 36, 43}},
    {24, {55, 63, 31, 34}},
    {24, {69, 72, 38, 40}, true},
    {24, {45, 49, 38, 40}, true},
    {24, {45, 45, 36, 37}, true},
    {25, {41, 53, 20, 35}},
    {25, {55, 58, 24, 30}},
    {25, {43, 49, 25, 26}, true},
    {25, {43, 49, 32, 33}, true},
    {25, {43, 45, 34, 35}, true},
};
// Test 23's Without rectangles cut out the rows where Hull5Engines draws its right engine: rows
// 25..26 and 32..33, and rows 34..35 on columns 73..75. For example, (70, 25) is in side 2's
// region but is not set by test 23. Side 3's region also covers engine cells such as (46, 38); the
// engine layer is drawn after DrawArmour, so those cells keep the engine colour, and test 24's
// Without rectangles keep its hotspot off them.
constexpr ArmourRegionRecord Hull5Armour[] = {
    {1, {50, 68, 8, 19}},
    {1, {55, 63, 20, 23}},
    {2, {64, 77, 20, 35}},
    {2, {60, 63, 24, 30}},
    {3, {55, 63, 31, 34}},
    {3, {45, 72, 36, 43}},
    {4, {41, 53, 20, 35}},
    {4, {55, 58, 24, 30}},
};
// Four generator levels run down column 59, at rows 25, 27, 29 and 31.
constexpr LevelCellRecord Hull5Generator[] = {{59, 25, 1}, {59, 27, 2}, {59, 29, 3}, {59, 31, 4}};
// All ECM cells lie on row 29, an empty row of Hull5Engines, so level 3's (49, 29) and (69, 29)
// sit within engine test 7's columns where no engine glyph is drawn.
constexpr LevelCellRecord Hull5Ecm[] = {{51, 29, 1}, {67, 29, 1}, {53, 29, 2}, {65, 29, 2}, {49, 29, 3}, {69, 29, 3}};
constexpr TurretPlaceRecord Hull5Turrets[] = {{2, {57, 61, 34, 35}, {57, 61, 34, 36}}};
// The missile shape covers columns 61..62 and the torpedo shape 60..62, on rows 15..18.
constexpr LauncherPlaceRecord Hull5Launchers[] = {{1, 61, 60, 15}};
// The position 3 gun sits at columns 56..58, two columns left of centre column 59, which the
// position 5 gun (58..60) is centred on. The position 5 gun overlaps the turret on rows 34..35.
constexpr GunPlaceRecord Hull5Guns[] = {{3, {56, 58, 13, 18}}, {5, {58, 60, 34, 39}}};

// Hull 6.
constexpr HotAreaRecord Hull6Areas[] = {
    {22, {55, 63, 8, 18}},
    {22, {57, 61, 19, 26}},
    {23, {63, 77, 19, 31}},
    {24, {41, 77, 32, 40}},
    {24, {56, 62, 28, 31}},
    {25, {41, 55, 19, 31}},
    {7, {52, 58, 33, 43}},
    {7, {60, 66, 33, 43}},
};
// Side 3 is coloured from row 27 on columns 56..62, but test 24 there starts at row 28, and no
// test in Hull6Areas holds (59, 27).
constexpr ArmourRegionRecord Hull6Armour[] = {
    {1, {55, 63, 8, 18}},
    {1, {57, 61, 19, 26}},
    {2, {63, 77, 19, 31}},
    {3, {56, 62, 27, 40}},
    {3, {41, 55, 32, 40}},
    {3, {63, 77, 32, 40}},
    {4, {41, 55, 19, 31}},
};
// Generator levels run down column 59 at rows 34, 36 and 38, in the one-column gap between the
// engine boxes Hull6Engines draws on columns 52..58 and 60..66.
constexpr LevelCellRecord Hull6Generator[] = {{59, 34, 1}, {59, 36, 2}, {59, 38, 3}};
// The ECM pairs sit at columns 51 and 67 (row 35), 49 and 69, and 47 and 71 (row 34), just outside
// the engine columns.
constexpr LevelCellRecord Hull6Ecm[] = {{51, 35, 1}, {67, 35, 1}, {49, 34, 2}, {69, 34, 2}, {47, 34, 3}, {71, 34, 3}};
// The missile shape covers columns 59..60 and the torpedo shape 58..60, on rows 28..31.
constexpr LauncherPlaceRecord Hull6Launchers[] = {{1, 59, 58, 28}};
constexpr GunPlaceRecord Hull6Guns[] = {{3, {58, 60, 12, 17}}};

// Hull 201.
constexpr HotAreaRecord Hull201Areas[] = {
    {22, {52, 66, 7, 24}},
    {22, {53, 57, 25, 25}},
    {22, {61, 65, 25, 25}},
    {23, {67, 75, 21, 25}},
    {23, {60, 77, 26, 31}},
    {23, {76, 77, 32, 34}},
    {24, {43, 46, 35, 36}},
    {24, {55, 63, 32, 41}},
    {24, {72, 75, 35, 36}},
    {25, {43, 51, 21, 25}},
    {25, {41, 58, 26, 31}},
    {25, {41, 42, 32, 34}},
    {7, {45, 52, 26, 34}},
    {7, {47, 54, 33, 42}},
    {7, {66, 73, 26, 34}},
    {7, {64, 71, 33, 42}},
};
// Side 2 is coloured at (60, 25), which no test 23 holds: test 23 covers only columns 67..75 on
// rows 21..25. The engine tests 7 such as {66, 73, 26, 34} overlap sides 2 and 4, and the engine
// layer, drawn later, keeps its own colour there.
constexpr ArmourRegionRecord Hull201Armour[] = {
    {1, {52, 66, 7, 24}},
    {1, {53, 57, 25, 25}},
    {1, {61, 65, 25, 25}},
    {2, {67, 75, 21, 31}},
    {2, {60, 60, 25, 31}},
    {2, {61, 66, 26, 31}},
    {2, {76, 77, 26, 34}},
    {3, {55, 63, 32, 41}},
    {3, {43, 46, 35, 36}},
    {3, {72, 75, 35, 36}},
    {4, {43, 51, 21, 31}},
    {4, {58, 58, 25, 31}},
    {4, {41, 42, 26, 34}},
    {4, {52, 57, 26, 31}},
};
// Generator levels alternate sides: level 1 at (56, 26), level 2 at (62, 26), and levels 3 and 4
// below them on row 27.
constexpr LevelCellRecord Hull201Generator[] = {{56, 26, 1}, {62, 26, 2}, {56, 27, 3}, {62, 27, 4}};
// The ECM pairs are on columns 56 and 62, at row 35 for level 1, row 33 for level 2 and row 37 for
// level 3.
constexpr LevelCellRecord Hull201Ecm[] = {{56, 35, 1}, {62, 35, 1}, {56, 33, 2}, {62, 33, 2}, {56, 37, 3}, {62, 37, 3}};
// The rear turret is on rows 41..42 with its hotspot reaching row 43; the position 5 gun, GunDown
// from row 41, overlaps it.
constexpr TurretPlaceRecord Hull201Turrets[] = {{2, {57, 61, 41, 42}, {57, 61, 41, 43}}};
// With two launchers, launcher 2 takes the hotspot after FirstLauncherHotspot. Launcher 1's
// missile shape covers columns 56..57 and its torpedo shape 55..57; launcher 2's cover 61..62 and
// 61..63.
constexpr LauncherPlaceRecord Hull201Launchers[] = {{1, 56, 55, 19}, {2, 61, 61, 19}};
// Positions 2 and 4 have no case in DrawGuns' switch, so they draw GunUp like position 3, on rows
// 19..24 at columns 47..49 and 69..71.
constexpr GunPlaceRecord Hull201Guns[] = {{2, {47, 49, 19, 24}}, {3, {58, 60, 6, 11}}, {4, {69, 71, 19, 24}}, {5, {58, 60, 41, 46}}};

// Hull 202.
constexpr HotAreaRecord Hull202Areas[] = {
    {22, {49, 69, 7, 17}},
    {23, {60, 71, 18, 32}},
    {24, {48, 70, 33, 41}},
    {25, {47, 58, 18, 32}},
    {7, {48, 55, 36, 43}},
    {7, {63, 70, 36, 43}},
};
// The four sides match tests 22..25 cell for cell.
constexpr ArmourRegionRecord Hull202Armour[] = {
    {1, {49, 69, 7, 17}},
    {2, {60, 71, 18, 32}},
    {3, {48, 70, 33, 41}},
    {4, {47, 58, 18, 32}},
};
// Generator levels alternate sides on rows 25 and 26, at columns 55 and 63.
constexpr LevelCellRecord Hull202Generator[] = {{55, 25, 1}, {63, 25, 2}, {55, 26, 3}, {63, 26, 4}};
// The ECM pairs are all on row 32 and move outward two columns per level: 54 and 64, then 52 and
// 66, then 50 and 68.
constexpr LevelCellRecord Hull202Ecm[] = {{54, 32, 1}, {64, 32, 1}, {52, 32, 2}, {66, 32, 2}, {50, 32, 3}, {68, 32, 3}};
// There are three seats: rear seat 2 and side seats 3 and 4, whose hotspots reach one column
// further outward (73 and 45). Hull202Outline's empty rows leave rows 26..30 to the side turrets.
constexpr TurretPlaceRecord Hull202Turrets[] = {{2, {57, 61, 41, 42}, {57, 61, 41, 43}}, {3, {71, 72, 26, 30}, {71, 73, 26, 30}}, {4, {46, 47, 26, 30}, {45, 47, 26, 30}}};
// Launcher 1's missile and torpedo shapes both start at column 54; launcher 2's start at 63 and
// 62; all are on rows 12..15.
constexpr LauncherPlaceRecord Hull202Launchers[] = {{1, 54, 54, 12}, {2, 63, 62, 12}};
// Position 6 draws GunRight on columns 71..76 and position 7 draws GunLeft on 42..47, both on rows
// 27..29. Drawn after the side turrets (rows 26..30), they cover the turrets' middle rows in
// columns 71..72 and 46..47.
constexpr GunPlaceRecord Hull202Guns[] = {{3, {58, 60, 6, 11}}, {5, {58, 60, 41, 46}}, {6, {71, 76, 27, 29}}, {7, {42, 47, 27, 29}}};

// Hull 205.
constexpr HotAreaRecord Hull205Areas[] = {
    {22, {47, 71, 8, 20}},
    {23, {72, 76, 11, 20}},
    {23, {65, 75, 21, 25}},
    {23, {71, 72, 26, 28}},
    {24, {50, 68, 26, 39}},
    {25, {42, 46, 11, 20}},
    {25, {43, 53, 21, 25}},
    {25, {46, 47, 26, 28}},
    {7, {41, 55, 29, 42}},
    {7, {63, 77, 29, 42}},
};
// Sides 2 and 4 each take three regions that step inward down the hull, matching tests 23 and 25
// cell for cell.
constexpr ArmourRegionRecord Hull205Armour[] = {
    {1, {47, 71, 8, 20}},
    {2, {72, 76, 11, 20}},
    {2, {65, 75, 21, 25}},
    {2, {71, 72, 26, 28}},
    {3, {50, 68, 26, 39}},
    {4, {42, 46, 11, 20}},
    {4, {43, 53, 21, 25}},
    {4, {46, 47, 26, 28}},
};
// Six generator levels form two triangles: levels 1..3 on columns 57..58, left of centre, and
// levels 4..6 mirrored on 60..61.
constexpr LevelCellRecord Hull205Generator[] = {{58, 22, 1}, {57, 23, 2}, {58, 24, 3}, {60, 22, 4}, {61, 23, 5}, {60, 24, 6}};
// The ECM cells climb column 59: row 36 for level 1, 34 for level 2 and 32 for level 3.
constexpr LevelCellRecord Hull205Ecm[] = {{59, 36, 1}, {59, 34, 2}, {59, 32, 3}};
// The side turrets are on rows 23..27, and the position 6 and 7 guns, on rows 24..26, lie over
// their middle rows.
constexpr TurretPlaceRecord Hull205Turrets[] = {{2, {57, 61, 38, 39}, {57, 61, 38, 40}}, {3, {71, 72, 23, 27}, {71, 73, 23, 27}}, {4, {46, 47, 23, 27}, {45, 47, 23, 27}}};
// Launcher 1 uses column 52 for both shapes; launcher 2 puts the missile shape at 65 and the
// torpedo shape at 64; all are on rows 13..16.
constexpr LauncherPlaceRecord Hull205Launchers[] = {{1, 52, 52, 13}, {2, 65, 64, 13}};
// Six gun positions, the most of the nine hulls; positions 2 and 4 use GunUp at columns 43..45 and
// 73..75, rows 11..16.
constexpr GunPlaceRecord Hull205Guns[] = {{2, {43, 45, 11, 16}}, {3, {58, 60, 7, 12}}, {4, {73, 75, 11, 16}}, {5, {58, 60, 38, 43}}, {6, {71, 76, 24, 26}}, {7, {42, 47, 24, 26}}};

// Positional initialisation follows ShipDiagramRecord's field order: hull, label row, areas,
// armour, generator, radar column and row, ECM, turrets, launchers, guns, outline, engines. The {}
// gives hulls 1, 2 and 6 an empty turret span, so DrawTurrets draws nothing for them. The radar
// takes three cells to the right of (RadarX, RadarY), e.g. columns 66..68 on row 37 for hull 4.
constexpr ShipDiagramRecord Diagrams[] = {
    {1, 4, Hull1Areas, Hull1Armour, Hull1Generator, 58, 17, Hull1Ecm, {}, Hull1Launchers, Hull1Guns,
     {51, 12, Hull1Outline}, {51, 20, Hull1Engines}},
    {2, 4, Hull2Areas, Hull2Armour, Hull2Generator, 50, 26, Hull2Ecm, {}, Hull2Launchers, Hull2Guns,
     {41, 10, Hull2Outline}, {41, 26, Hull2Engines}},
    {3, 4, Hull3Areas, Hull3Armour, Hull3Generator, 58, 23, Hull3Ecm, Hull3Turrets, Hull3Launchers, Hull3Guns,
     {41, 12, Hull3Outline}, {41, 26, Hull3Engines}},
    {4, 3, Hull4Areas, Hull4Armour, Hull4Generator, 66, 37, Hull4Ecm, Hull4Turrets, Hull4Launchers, Hull4Guns,
     {41, 9, Hull4Outline}, {41, 23, Hull4Engines}},
    {5, 4, Hull5Areas, Hull5Armour, Hull5Generator, 66, 22, Hull5Ecm, Hull5Turrets, Hull5Launchers, Hull5Guns,
     {41, 8, Hull5Outline}, {41, 17, Hull5Engines}},
    {6, 4, Hull6Areas, Hull6Armour, Hull6Generator, 58, 26, Hull6Ecm, {}, Hull6Launchers, Hull6Guns,
     {41, 8, Hull6Outline}, {41, 33, Hull6Engines}},
    {201, 3, Hull201Areas, Hull201Armour, Hull201Generator, 58, 30, Hull201Ecm, Hull201Turrets, Hull201Launchers, Hull201Guns,
     {41, 7, Hull201Outline}, {41, 26, Hull201Engines}},
    {202, 3, Hull202Areas, Hull202Armour, Hull202Generator, 58, 32, Hull202Ecm, Hull202Turrets, Hull202Launchers, Hull202Guns,
     {42, 7, Hull202Outline}, {42, 36, Hull202Engines}},
    {205, 3, Hull205Areas, Hull205Armour, Hull205Generator, 67, 22, Hull205Ecm, Hull205Turrets, Hull205Launchers, Hull205Guns,
     {41, 8, Hull205Outline}, {41, 29, Hull205Engines}},
};

}  // namespace

// A linear search over the nine records returns the first whose Hull matches; any other hull, e.g.
// 7, gets nullptr, for which DrawDiagramOf draws nothing.
const ShipDiagramRecord* ShipDiagramOf(uint8_t hull) {
    for (const ShipDiagramRecord& d : Diagrams)
        if (d.Hull == hull) return &d;
    return nullptr;
}

// Unlisted characters, such as '/', '\' and the space in the outlines, come back as their own
// byte. A listed letter can never be drawn as itself, so the drawings cannot show 'A' or 'L' as
// text.
uint8_t DrawingGlyph(char letter) {
    switch (letter) {
    // The single lines and corners, used by every outline and by the gun and launcher frames.
    case '-': return 196;
    case '|': return 179;
    case 'r': return 218;
    case '7': return 191;
    case 'L': return 192;
    case 'J': return 217;
    // '[' and ']' appear in Hull1Outline and the side gun shapes, 'T' in Hull205Outline, and 'A'
    // in GunUp.
    case '+': return 197;
    case 'T': return 194;
    case 'A': return 193;
    case '[': return 195;
    case ']': return 180;
    // The double lines appear only in RearTurret and SideTurret.
    case '=': return 205;
    case 'H': return 186;
    case 'R': return 201;
    case 'F': return 187;
    case 'K': return 200;
    case 'D': return 188;
    // The shades fill the engine layers: ':' the front part of hull 3's and 205's boxes... the
    // front part of hull 3's engine boxes, '%' and '#' the rest. '@' fills the two middle cells of
    // TorpedoLauncherShape.
    case ':': return 176;
    case '%': return 177;
    case '#': return 178;
    case '@': return 219;
    case 'n': return 220;
    case 'u': return 223;
    // '^' tops MissileLauncherShape and TorpedoLauncherShape, 'v' forms the last row of each
    // engine layer, and '<' and '>' flank the Radar shape.
    case '^': return 30;
    case 'v': return 31;
    case '<': return 17;
    case '>': return 16;
    // 's' is the square in the middle of every gun shape; '$' is the centre of Radar.
    case 's': return 254;
    case '$': return 15;
    default: return static_cast<uint8_t>(letter);
    }
}
