#!/usr/bin/env python3
"""The check of the batch rules (cmake/check_file_local_names.py) on small trees made for each case."""
import os
import subprocess
import sys
import tempfile
import textwrap
import unittest

CHECK = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'cmake', 'check_file_local_names.py')


def check(files, targets):
    """(status, messages) of the check over `files` ({path: text}), `targets` being {target: [sources]}."""
    with tempfile.TemporaryDirectory() as root:
        for path, text in files.items():
            os.makedirs(os.path.dirname(os.path.join(root, path)), exist_ok=True)
            with open(os.path.join(root, path), 'w', encoding='utf-8') as file:
                file.write(textwrap.dedent(text))
        listing = os.path.join(root, 'sources.tsv')
        with open(listing, 'w', encoding='utf-8') as file:
            for target, sources in targets.items():
                file.writelines('%s\t%s\n' % (target, source) for source in sources)
        result = subprocess.run([sys.executable, CHECK, root, listing], capture_output=True, text=True)
        return result.returncode, result.stderr


HEADER = '''\
    #pragma once
    #include <string_view>
    struct Text {
        bool isValid() const;
    };
    namespace tools {
    bool isValid(int number);
    }
    /// Whether the bytes are well-formed UTF-8.
    bool isValidUTF8(std::string_view bytes);
    '''


class FileLocalNames(unittest.TestCase):
    def test_faults_name_both_places(self):
        cases = [
            ('a function in an anonymous namespace and a static one',
             {'a/One.cpp': 'namespace {\nint helper(int value) { return value; }\n} // namespace\n',
              'a/Two.cpp': 'static int helper(double value) {\n    return 0;\n}\n'},
             ["a/One.cpp:2 and a/Two.cpp:1: the file-local name 'helper'"]),
            ('two types and two constants',
             {'a/One.cpp': 'namespace {\nstruct Row {\n    int a;\n};\n}\nconstexpr int limit = 3;\n',
              'a/Two.cpp': 'namespace {\nclass Row;\nclass Row {};\n} // namespace\nconst double limit = 2;\n'},
             ["a/One.cpp:2 and a/Two.cpp:2: the file-local name 'Row'",
              "a/One.cpp:6 and a/Two.cpp:5: the file-local name 'limit'"]),
            ('a file-local overload of a function another source sees',
             {'h/Strings.hpp': HEADER,
              'a/Debugger.cpp': '#include "h/Strings.hpp"\nvoid f(const std::string& s) { isValidUTF8(s); }\n',
              'a/Writer.cpp': '#include <string>\nnamespace {\n\nbool isValidUTF8(const std::string& text) {\n'
                              '    return !text.empty();\n}\n\n} // namespace\n'},
             ["a/Writer.cpp:4: the file-local function 'isValidUTF8' has the name of the function declared at "
              "h/Strings.hpp:10"]),
            ('using namespace outside a function, in a named namespace too',
             {'a/One.cpp': 'using namespace std::chrono_literals;\nnamespace n {\nusing namespace m;\n}\n'},
             ['a/One.cpp:1: `using namespace std::chrono_literals` outside a function',
              'a/One.cpp:3: `using namespace m` outside a function']),
        ]
        for title, files, faults in cases:
            with self.subTest(title):
                status, messages = check(files, {'lib': sorted(path for path in files if path.endswith('.cpp'))})
                self.assertEqual(status, 1, messages)
                for fault in faults:
                    self.assertIn(fault, messages)
                self.assertEqual(len(messages.splitlines()), len(faults) + 1, messages)

    def test_what_cannot_clash_passes(self):
        files = {
            'h/Strings.hpp': HEADER,
            'a/One.cpp': '''\
                #include "h/Strings.hpp"
                #define EXPECT(x) x
                namespace {
                using Names = std::vector<std::string>;
                struct Local {};
                bool operator==(Local, Local) { return true; }
                TEST(Suite, Name) {
                    using namespace std::string_literals;
                    const char* text = "namespace { int helper(); }";
                }
                } // namespace
                bool Text::isValid() const { return true; }
                namespace first {
                namespace {
                int helper() { return 1; }
                }
                }
                extern const int shared;
                const char* pointer = "not const itself";
                ''',
            'a/Two.cpp': '''\
                #include "h/Strings.hpp"
                namespace {
                using Names = std::vector<std::string>;
                struct Other {};
                bool operator==(Other, Other) { return true; }
                TEST(Suite, Name) {}
                /* static int helper(); */
                } // namespace
                namespace second {
                static int helper() { return 2; }
                }
                static bool isValid(double number) { return number > 0; }
                const char* pointer2 = R"(static int helper();)";
                ''',
            'b/Three.cpp': 'namespace {\nint helper() { return 3; }\n}\nusing Names = int;\n',
            'b/Four.cpp': 'namespace first {\nnamespace {\nint helper() { return 4; }\n}\n}\n',
        }
        status, messages = check(files, {'one': ['a/One.cpp', 'a/Two.cpp', 'b/Three.cpp'], 'two': ['b/Four.cpp']})
        self.assertEqual((status, messages), (0, ''))


if __name__ == '__main__':
    unittest.main()
