#pragma once

class TForm1;
class TForm2;
class TForm3;
class TForm4;

// The four windows of the program, each created once at start-up and living
// until the program ends: main, ranking, rating and results. Windows reach
// each other only through this set.
struct WindowSet {
    TForm1 *Form1 = nullptr;
    TForm2 *Form2 = nullptr;
    TForm3 *Form3 = nullptr;
    TForm4 *Form4 = nullptr;
};
