#!/usr/bin/env python3
"""Checks the source tree's layering and where the toolkit may be included.

- Every library (a veltra_subsystem call) includes only its own files and those of the libraries it links,
  directly or through others; its tests may also include those of their test links.
- A library's folder lies inside another library's folder only when it links that library (it sits above it).
- Qt headers are included only in platform/, framework/ui/mfc/, the classes bound to the toolkit by name
  (`_mfc_`, `_win_`), tests, benchmarks, fuzz targets and the robot.
usage: check_sources.py <source root>   (exit 1 and a line per fault when a rule is broken)
"""
import os, re, sys, posixpath

root = sys.argv[1] if len(sys.argv) > 1 else '.'
faults = []

# Uses that cross the layers on purpose, each with its reason.
ALLOWED_INCLUDES = {
    # The popup menu and the shared icon speak the framework's point, a header-only value type.
    ('platform/zan_CPopupMenu.h', 'framework/graphics/zan_SPoint.h'),
    ('platform/zan_win_CSharedIcon.h', 'framework/graphics/zan_SPoint.h'),
}

call_re = re.compile(r'veltra_subsystem\(([^)]*)\)', re.S)
libraries = {}  # name -> dict(dirs, deps, test_deps)
for top in ('framework', 'platform', 'app'):
    for folder, _, names in os.walk(os.path.join(root, top)):
        if 'CMakeLists.txt' not in names:
            continue
        rel = posixpath.relpath(folder, root)
        text = open(os.path.join(folder, 'CMakeLists.txt')).read()
        text = re.sub(r'#.*', '', text)
        for call in call_re.findall(text):
            words = call.replace('${CMAKE_CURRENT_SOURCE_DIR}', rel).split()
            name, lists, key = words[0], {'DIRS': [], 'DEPS': [], 'TEST_DEPS': []}, None
            for word in words[1:]:
                if word in lists:
                    key = word
                elif word in ('QT', 'QT_TEST_MAIN'):
                    key = None
                elif key:
                    lists[key].append(word)
            libraries[name] = {'dirs': lists['DIRS'] or [rel], 'deps': lists['DEPS'], 'test_deps': lists['TEST_DEPS']}

def closure(names):
    seen, todo = set(), list(names)
    while todo:
        name = todo.pop()
        if name in seen or name not in libraries:
            continue
        seen.add(name)
        todo.extend(libraries[name]['deps'])
    return seen

owner = {}  # folder -> (library, is_test)
for name, lib in libraries.items():
    for d in lib['dirs']:
        owner[d] = (name, False)
        owner[d + '/tests'] = (name, True)

sources = set()
for top in ('framework', 'platform', 'app'):
    for folder, _, names in os.walk(os.path.join(root, top)):
        for n in names:
            if n.endswith(('.cpp', '.h', '.inc')):
                sources.add(posixpath.relpath(os.path.join(folder, n), root))

inc_re = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.M)
qt_re = re.compile(r'^Qt|^Q[A-Z]')
toolkit_bound = re.compile(r'(^|/)(zo|zan|cdc)_(mfc|win)_')
for path in sorted(sources):
    folder = posixpath.dirname(path)
    text = open(os.path.join(root, path), encoding='utf-8', errors='replace').read()
    mine = owner.get(folder)
    allowed = None
    if mine:
        name, is_test = mine
        allowed = closure([name] + (libraries[name]['test_deps'] if is_test else []))
    for kind, target in inc_re.findall(text):
        if kind == '<':
            if qt_re.match(target) and not (path.startswith(('platform/', 'framework/ui/mfc/')) or '/tests/' in path
                                            or toolkit_bound.search(path)):
                faults.append(f'{path}: includes <{target}> outside the platform layer')
            continue
        resolved = posixpath.normpath(posixpath.join(folder, target))
        if resolved not in sources:
            resolved = posixpath.normpath(target)
        if resolved not in sources or allowed is None or (path, resolved) in ALLOWED_INCLUDES:
            continue
        theirs = owner.get(posixpath.dirname(resolved))
        # Tests may share another program's header-only test support, which links nothing.
        if theirs and theirs[1] and mine[1] and resolved.endswith('.h'):
            continue
        if theirs and theirs[0] not in allowed:
            faults.append(f'{path}: includes {resolved} of {theirs[0]}, which {mine[0]} does not link')

for name, lib in libraries.items():
    for other, olib in libraries.items():
        if other == name:
            continue
        for d in lib['dirs']:
            for od in olib['dirs']:
                if od.startswith(d + '/') and name not in closure([other]):
                    faults.append(f'{od} ({other}) lies inside {d} ({name}) but does not link it')

for fault in faults:
    print(fault)
print(f'{len(libraries)} libraries, {len(sources)} sources, {len(faults)} faults')
sys.exit(1 if faults else 0)
