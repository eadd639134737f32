#pragma once

#include <array>
#include <string>
#include <vector>

// What the binding asked of the dynamic loader. The driver test programs are linked with
// --wrap=dlopen,--wrap=dlsym, so every such call made from code in the program is recorded here
// before it goes on to the loader.
struct LoaderCalls {
    std::vector<std::string> opened;   // file names given to dlopen
    std::vector<std::string> lookups;  // names given to dlsym
};
LoaderCalls& RecordedLoaderCalls();

// The full path of BXWDM.dll in the package's library folder of this test program's tree.
std::string PackagedLibrary();

// What one binding attempt asks of the loader when the package's folder has no usable library:
// the full path first, then the bare name.
std::vector<std::string> PackagedThenBareName();

// Whether "BXWDM.dll" is in the process already, without loading it.
bool DriverLibraryLoaded();

// The library's entry point names in the order in which they must be looked up.
extern const std::vector<std::string> kEntryPointNames;

// For each slot, in the same order, whether it holds an entry point.
std::vector<bool> FilledSlots();
