#pragma once

// The resources of the courses as the windows edit them: what the layers below ask of the course editors'
// state (the mode of the course sheet, the resource last edited), the course sheet's row removed from the
// selected courses, the Edit menu's removals and the context freed with the base.

#include <cstdint>

// The Edit menu: every teacher (0), class (2), part (3) or room (4) off the selected courses.
void EnleverRessourcesCoursSelectionnes(uint8_t genre);
// The course sheet's and the creation window's context emptied when the base closes.
void LibererContexteRessourcesCours();
// The grid window's course display: a resource of the current courses made current in its list.
void ChoisirRessourceDuContexteCours();

// The hooks of the course context filled.
void InscrireContexteRessourcesCours();
