#pragma once

// The course windows' line of the interface's start-up: the course list's genre callbacks and what the
// layers below it ask of the course list and its selection.
void InscrireFenetresCours();
