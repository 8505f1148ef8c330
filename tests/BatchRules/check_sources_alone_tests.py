#!/usr/bin/env python3
"""The check that each batched source compiles on its own (cmake/check_sources_alone.py), on a batch made here."""
import json
import os
import subprocess
import sys
import tempfile
import unittest

CHECK = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'cmake', 'check_sources_alone.py')


class SourcesAlone(unittest.TestCase):
    def test_a_missing_include_hidden_by_the_batch_is_found(self):
        with tempfile.TemporaryDirectory() as root:
            sources = {'lib/Shared.hpp': '#pragma once\n#include <string>\n',
                       'lib/First.cpp': '#include "lib/Shared.hpp"\nstd::string first() { return "a"; }\n',
                       'lib/Second.cpp': 'std::string second() { return "b"; }\n',
                       'lib/Third.cpp': '#include <vector>\nstd::vector<int> third() { return {}; }\n'}
            for path, text in sources.items():
                os.makedirs(os.path.join(root, 'lib'), exist_ok=True)
                with open(os.path.join(root, path), 'w', encoding='utf-8') as file:
                    file.write(text)
            build = os.path.join(root, 'build')
            os.makedirs(os.path.join(build, 'Batches', 'lib'))
            batch = os.path.join(build, 'Batches', 'lib', 'lib-0.cpp')
            with open(batch, 'w', encoding='utf-8') as file:
                file.writelines('#include "%s"\n' % path for path in sorted(sources) if path.endswith('.cpp'))
            command = 'c++ -I%s -std=c++20 -Werror -o lib-0.cpp.o -c %s' % (root, batch)
            with open(os.path.join(build, 'compile_commands.json'), 'w', encoding='utf-8') as file:
                json.dump([{'directory': build, 'command': command, 'file': batch}], file)
            # The build writes the object's depfile beside it, as CMake's rule does.
            self.assertEqual(subprocess.run(command.split() + ['-MD', '-MF', 'lib-0.cpp.o.d'], cwd=build,
                                            capture_output=True).returncode, 0, 'the batch itself compiles')

            def check(*arguments):
                result = subprocess.run([sys.executable, CHECK, build, '--root', root, '--jobs', '2', '--cache',
                                         os.path.join(root, 'cache'), *arguments], capture_output=True, text=True)
                return result.returncode, result.stdout, result.stderr

            # First.cpp comes first in the batch just built: that build compiled it alone.
            status, summary, messages = check()
            self.assertEqual((status, summary), (1, '2 of 3 sources compile on their own (0 unchanged since they '
                                                    'last did, 1 first in a batch built from them)\n'), messages)
            self.assertIn('lib/Second.cpp does not compile on its own', messages)
            self.assertNotIn('First.cpp does not', messages)
            self.assertNotIn('Third.cpp does not', messages)

            status, summary, messages = check()
            self.assertEqual((status, summary), (1, '2 of 3 sources compile on their own (2 unchanged since they '
                                                    'last did, 0 first in a batch built from them)\n'),
                             'a failure is not remembered')
            self.assertIn('lib/Second.cpp does not compile on its own', messages)

            with open(os.path.join(root, 'lib/Second.cpp'), 'w', encoding='utf-8') as file:
                file.write('#include <string>\n' + sources['lib/Second.cpp'])
            self.assertEqual(check('lib/Second.cpp')[:2], (0, '1 of 1 sources compile on their own (0 unchanged '
                                                               'since they last did, 0 first in a batch built from '
                                                               'them)\n'))
            # A header the batch read changes after the batch was built: its sources, the first too, are compiled
            # again.
            with open(os.path.join(root, 'lib/Shared.hpp'), 'w', encoding='utf-8') as file:
                file.write('#pragma once\n')
            status, summary, messages = check('lib/First.cpp')
            self.assertEqual(status, 1, summary)
            self.assertIn('lib/First.cpp does not compile on its own', messages)


if __name__ == '__main__':
    unittest.main()
