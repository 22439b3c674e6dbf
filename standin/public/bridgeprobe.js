// Records what the page sees of the account window's bridge object: its type and member names.
(function () {
  var type = typeof UserAccountWindow;
  var names = [];
  if (type !== 'undefined' && UserAccountWindow !== null) {
    for (var name in UserAccountWindow) names.push(name);
  }
  window.standinRecord('bridgeProbe', [type, names.sort().join(',')]);
})();
