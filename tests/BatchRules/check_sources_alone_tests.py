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
            sources = {'lib/First.cpp': '#include <string>\nstd::string first() { return "a"; }\n',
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
                file.writelines('#include "%s"\n' % path for path in sorted(sources))
            command = 'c++ -I%s -std=c++20 -Werror -o lib-0.cpp.o -c %s' % (root, batch)
            with open(os.path.join(build, 'compile_commands.json'), 'w', encoding='utf-8') as file:
                json.dump([{'directory': build, 'command': command, 'file': batch}], file)
            self.assertEqual(subprocess.run(command.split(), cwd=build, capture_output=True).returncode, 0,
                             'the batch itself compiles')

            result = subprocess.run([sys.executable, CHECK, build, '--root', root, '--jobs', '2'],
                                    capture_output=True, text=True)
            self.assertEqual(result.returncode, 1, result.stderr)
            self.assertIn('lib/Second.cpp does not compile on its own', result.stderr)
            self.assertNotIn('First.cpp does not', result.stderr)
            self.assertNotIn('Third.cpp does not', result.stderr)
            self.assertIn('2 of 3 sources compile on their own', result.stdout)

            alone = subprocess.run([sys.executable, CHECK, build, '--root', root, 'lib/First.cpp'],
                                   capture_output=True, text=True)
            self.assertEqual((alone.returncode, alone.stdout), (0, '1 of 1 sources compile on their own\n'))


if __name__ == '__main__':
    unittest.main()
