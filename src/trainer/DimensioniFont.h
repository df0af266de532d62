#pragma once

// Font sizes of the test window, chosen from the window's outer width in pixels and the length in
// characters of the text shown.

// Question text: 12 points in a window wider than 1100 pixels, else 10; one point less past 300
// characters, one more past 500, and one more past 720 while still above 8.
inline int DimensioneFontQuesito(int larghezzaFinestra, int lunghezzaTesto) {
    int dimensione = larghezzaFinestra > 1100 ? 12 : 10;
    if (lunghezzaTesto > 300)
        --dimensione;
    if (lunghezzaTesto > 500)
        --dimensione;
    if (lunghezzaTesto > 720 && dimensione > 8)
        --dimensione;
    return dimensione;
}

// One answer's text: 11 points (9 past 200 characters) in a window wider than 1000 pixels, else
// 10 (8 past 200 characters). The window gives all answers the smallest size any of them asks for.
inline int DimensioneFontRisposta(int larghezzaFinestra, int lunghezzaTesto) {
    const bool lungo = lunghezzaTesto > 200;
    if (larghezzaFinestra > 1000)
        return lungo ? 9 : 11;
    return lungo ? 8 : 10;
}
