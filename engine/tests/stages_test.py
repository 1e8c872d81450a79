"""The engine is a pipeline: its includes say so, and this fails naming the files at fault when
- a stage (a folder under engine/) includes a file of a stage above its own, in the order of
  STAGES, or a file outside the engine other than the class library's core;
- the engine's files include each other in a loop, directly or through others. A header and the
  source file of the same name are one unit: a loop is between units.
Usage: stages_test.py [SOURCE_TREE] (the tree this file is in when not given)"""
import os
import re
import sys

# The engine's stages, lowest first: each sees only those before it.
STAGES = ["common", "lists", "person", "formats", "run", "mask"]
# What the engine may include outside itself.
ENGINE_MAY_INCLUDE = ("classlib/core/",)
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.MULTILINE)


def sources(root):
    """The engine's files, and what they include of the class library's core."""
    for top in ("engine", "classlib/core"):
        yield from sources_under(root, top)


def sources_under(root, top):
    for folder, folders, files in os.walk(os.path.join(root, top)):
        folders.sort()
        for name in sorted(files):
            if name.endswith((".h", ".cpp")):
                yield os.path.relpath(os.path.join(folder, name), root).replace(os.sep, "/")


def includes(root, path):
    """The files of the tree that path includes, each with its line."""
    with open(os.path.join(root, path), encoding="utf-8", errors="replace") as f:
        text = f.read()
    for match in INCLUDE.finditer(text):
        name = match.group(1)
        line = text.count("\n", 0, match.start()) + 1
        beside = os.path.normpath(os.path.join(os.path.dirname(path), name)).replace(os.sep, "/")
        for candidate in (name, beside):
            if os.path.isfile(os.path.join(root, candidate)):
                yield candidate, line
                break


def unit(path):
    return os.path.splitext(path)[0]


def stage(path):
    """The engine stage of a file of the engine (its tests are above every stage), or None."""
    parts = path.split("/")
    if parts[0] != "engine" or len(parts) < 3 or parts[1] not in STAGES:
        return None
    return parts[1]


def stage_faults(edges):
    for path, included, line in edges:
        own = stage(path)
        if own is None:
            continue
        theirs = stage(included)
        if theirs is None:
            if not included.startswith(ENGINE_MAY_INCLUDE):
                yield (f"{path}:{line}: the engine's {own} stage includes {included}, "
                       "which is not the engine's")
        elif STAGES.index(theirs) > STAGES.index(own):
            yield (f"{path}:{line}: the {own} stage includes {included}, of the {theirs} stage "
                   f"above it (the stages, lowest first: {', '.join(STAGES)})")


def loops(edges):
    """Each loop between units once, as the include lines that make it."""
    graph = {}
    for path, included, line in edges:
        if unit(path) != unit(included):
            graph.setdefault(unit(path), {}).setdefault(unit(included), (path, included, line))
    # Tarjan's strongly connected components, without recursion.
    index, low, on_stack, stack, components = {}, {}, set(), [], []
    for start in sorted(graph):
        if start in index:
            continue
        work = [(start, iter(sorted(graph.get(start, {}))))]
        index[start] = low[start] = len(index)
        stack.append(start)
        on_stack.add(start)
        while work:
            node, successors = work[-1]
            for successor in successors:
                if successor not in index:
                    index[successor] = low[successor] = len(index)
                    stack.append(successor)
                    on_stack.add(successor)
                    work.append((successor, iter(sorted(graph.get(successor, {})))))
                    break
                if successor in on_stack:
                    low[node] = min(low[node], index[successor])
            else:
                work.pop()
                if work:
                    low[work[-1][0]] = min(low[work[-1][0]], low[node])
                if low[node] == index[node]:
                    component = set()
                    while True:
                        member = stack.pop()
                        on_stack.discard(member)
                        component.add(member)
                        if member == node:
                            break
                    if len(component) > 1:
                        components.append(component)
    for component in components:
        # One cycle through the component: follow edges inside it from its first unit.
        first = min(component)
        path, seen, node = [], {first: 0}, first
        while True:
            successor = min(s for s in graph[node] if s in component)
            path.append(graph[node][successor])
            if successor in seen:
                yield path[seen[successor]:]
                break
            seen[successor] = len(path)
            node = successor


def main():
    root = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else
                           os.path.join(os.path.dirname(__file__), "..", ".."))
    known = set(sources(root))
    edges = [(path, included, line) for path in sorted(known)
             for included, line in includes(root, path)]
    faults = list(stage_faults(edges))
    for cycle in loops(edges):
        faults.append("files include each other in a loop: " + "; ".join(
            f"{path}:{line} includes {included}" for path, included, line in cycle))
    for fault in faults:
        print(fault, file=sys.stderr)
    if not faults:
        print(f"{len(known)} files: the engine's stages include only those below them, and no "
              "files include each other in a loop")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
