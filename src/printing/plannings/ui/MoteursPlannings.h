#pragma once

// The planning engines entered into the planning procedures of the print definitions (the plannings of
// resources, the subject departments' planning with its window), and what the planning lists ask of them.
void InscrireMoteursPlannings();
