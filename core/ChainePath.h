// Free helpers of the path algebra and the process's well-known folders, all as texts in the
// program's Windows form ("Z:\tmp\", see NativePath.h). The member operations on a path are
// declared with Chaine.
#pragma once

#include "core/Chaine.h"

// dir and name joined with exactly one separator (see Chaine::AppendPath).
Chaine CombinePath(const Chaine& dir, const Chaine& name);
Chaine ConcatPath(const Chaine& dir, const char* name);
// The same, with the separator dir already uses: '/' for a path the system handed out (one
// holding '/' and no '\'), '\' otherwise.
Chaine CombinePathLike(const Chaine& dir, const Chaine& name);

// The program file, its folder and the temporary folder (with its trailing '\'), each worked
// out once and kept for the life of the process.
Chaine GetModulePathName();
Chaine GetModuleDirectory();
Chaine GetTempDirectory();
