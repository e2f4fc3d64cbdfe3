#pragma once

// Fills what the resources ask of the course units (model/records/CrochetsCoursRessources.h); run at
// start, right after the course table's own registration.
void InscrireCrochetsCoursRessources();
