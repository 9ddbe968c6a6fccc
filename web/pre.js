// Runs inside the game's module before main: mounts the save folder from IndexedDB and waits until its
// files are read back, and puts a scenario handed over by the page where --script finds it, with its
// reference pictures in ref/ beside it.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  FS.mkdir('/data');
  FS.mount(IDBFS, {}, '/data');
  addRunDependency('dg-save-folder');
  FS.syncfs(true, function (err) {
    if (err) console.error('digger-garage: the save folder could not be read from IndexedDB (' + err + '); starting without saves');
    removeRunDependency('dg-save-folder');
  });
  // Scenario screenshots are written here, where the browser test runner collects them.
  FS.mkdir('/shots');
  if (Module.dgScenarioText !== undefined) FS.writeFile('/tmp/scenario.scn', Module.dgScenarioText);
  if (Module.dgReferencePictures) {
    FS.mkdir('/tmp/ref');
    for (const name in Module.dgReferencePictures) FS.writeFile('/tmp/ref/' + name, Module.dgReferencePictures[name]);
  }
});
