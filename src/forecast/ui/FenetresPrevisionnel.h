#pragma once

// The forecast windows' line of the interface's start-up: the display classes of the forecast workgroup and
// what the windows of the forecast give the layers below them.
void InscrireFenetresPrevisionnel();
