// Where a program named on the command line is: a path stands as given; a
// bare name of one of the suite's programs is looked for beside this
// command, in the build tree's program folders when this command runs from
// a build tree, then on PATH.  Nothing goes through a shell.  A program's
// pictured build is found the same way, by the program's name.
#pragma once

#include <string>
#include <vector>

class ProgramLookup {
public:
    ProgramLookup();

    // The path to run, or "" when there is none; then why() says why.
    std::string find(const std::string& program) const;
    std::string why(const std::string& program) const;

    // The pictured build of one of the suite's programs, named by its
    // name alone: installed in the suite's libexec folder beside this
    // command's, or in the program's folder of the build tree; "" where
    // there is none, and then whyNoPictured says why.
    std::string findPictured(const std::string& program) const;
    std::string whyNoPictured(const std::string& program) const;

    static bool isSuiteProgram(const std::string& name);
    // The last part of a path: the name a transcript's "$ PROGRAM" line
    // pairs with a program by.
    static std::string fileName(const std::string& path) { return path.substr(path.rfind('/') + 1); }
    // A regular file this user may run.
    static bool runnable(const std::string& path);

private:
    std::vector<std::string> places(const std::string& program) const;
    std::vector<std::string> picturedPlaces(const std::string& program) const;
    std::string treeFolder(const std::string& program) const;

    std::string here;  // the folder this command stands in
};
