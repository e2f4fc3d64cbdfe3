#pragma once

// The general, backup, HTML, resources, course placement and meeting placement pages entered by class name in
// the parameters window's factory.
void InscrirePagesPreferences();
